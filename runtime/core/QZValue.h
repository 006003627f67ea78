#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/Record.h"

// Reply records of the server's built-in commands: an error code and one
// typed value, mapped by field name in both JSON mappings; the JSON mapper
// also writes the properties ("Error", "Value" and the others) before them.
namespace QZ {

class QZValue {
 public:
  virtual ~QZValue() = default;
  int Error() const { return mError; }
  void SetError(int error) { mError = error; }

  int mError = 0;

  QZ_RECORD(QZValue, QZ_PROPERTY(Error, SetError), QZ_FIELD(mError))
};

class QZIntValue : public QZValue {
 public:
  QZIntValue() = default;
  explicit QZIntValue(int value) : mValue(value) {}
  int Value() const { return mValue; }

  int mValue = 0;

  QZ_RECORD_DERIVED(QZIntValue, QZValue, QZ_GETTER(Value), QZ_FIELD(mValue))
};

class QZFloatValue : public QZValue {
 public:
  QZFloatValue() = default;
  explicit QZFloatValue(float value) : mValue(value) {}
  float Value() const { return mValue; }

  float mValue = 0.0f;

  QZ_RECORD_DERIVED(QZFloatValue, QZValue, QZ_GETTER(Value), QZ_FIELD(mValue))
};

class QZStringValue : public QZValue {
 public:
  QZStringValue() = default;
  explicit QZStringValue(std::string value) : mValue(std::move(value)) {}
  const std::string& Value() const { return mValue; }

  std::string mValue;

  QZ_RECORD_DERIVED(QZStringValue, QZValue, QZ_GETTER(Value), QZ_FIELD(mValue))
};

template <class T>
class QZArray : public QZValue {
 public:
  QZArray() = default;
  // Copies `array` when given; an absent array leaves the list empty.
  explicit QZArray(const std::optional<std::vector<T>>& array) {
    if (array) mValue = *array;
  }

  const std::vector<T>& Value() const { return mValue; }
  int Type() const { return mType; }
  int Count() const { return static_cast<int>(mValue.size()); }
  const T& operator[](std::size_t index) const { return mValue.at(index); }
  T& operator[](std::size_t index) { return mValue.at(index); }

  int mType = 0;
  std::vector<T> mValue;

  QZ_RECORD_DERIVED(QZArray, QZValue, QZ_GETTER(Value), QZ_GETTER(Type), QZ_GETTER(Count), QZ_FIELD(mType),
                    QZ_FIELD(mValue))
};

template <class T1, class T2>
class QZKeyValue : public QZValue {
 public:
  QZKeyValue() = default;
  QZKeyValue(T1 key, T2 value) : mKey(std::move(key)), mValue(std::move(value)) {}
  const T1& Key() const { return mKey; }
  const T2& Value() const { return mValue; }

  T1 mKey{};
  T2 mValue{};

  QZ_RECORD_DERIVED(QZKeyValue, QZValue, QZ_GETTER(Key), QZ_GETTER(Value), QZ_FIELD(mKey), QZ_FIELD(mValue))
};

}  // namespace QZ
