#pragma once

#include <string>

#include "runtime/core/Record.h"

namespace QZ {

// One entry of the key/value store; also the record of the server's
// dictionary reply.
class QZDictionary {
 public:
  QZDictionary() = default;
  QZDictionary(std::string key, std::string value) : mKey(std::move(key)), mValue(std::move(value)) {}

  const std::string& Key() const { return mKey; }
  void SetKey(std::string key) { mKey = std::move(key); }
  const std::string& Value() const { return mValue; }
  void SetValue(std::string value) { mValue = std::move(value); }

  std::string mKey;
  std::string mValue;

  QZ_RECORD(QZDictionary, QZ_PROPERTY(Key, SetKey), QZ_PROPERTY(Value, SetValue), QZ_FIELD(mKey), QZ_FIELD(mValue))
};

}  // namespace QZ
