#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Record.h"

namespace QZ::Main {

// Texts and lists of platform records are null until set: they are written
// as JSON null, and a reply that lacks them leaves them null.
using QZText = std::optional<std::string>;
template <class T>
using QZList = std::optional<std::vector<T>>;

// The text, or "" for null.
inline const std::string& TextOf(const QZText& text) {
  static const std::string empty;
  return text ? *text : empty;
}

// Base of every answer of the cash-reward platform and its local emulation.
struct QZResultsData {
  QZText callBackName;
  bool ret = false;
  int code = 0;
  QZText msg;
  QZText originalData;

  // "call: {name} code: {code}, msg: {msg}".
  std::string GetErrorMessage() const;

  QZ_RECORD(QZResultsData, QZ_FIELD(callBackName), QZ_FIELD(ret), QZ_FIELD(code), QZ_FIELD(msg),
            QZ_FIELD(originalData))
};

// Answer of a synchronous question ("isReady").
struct QZCommonResultsData : QZResultsData {
  bool valueBool = false;
  QZText valueString;
  int valueInt = 0;

  QZ_RECORD_DERIVED(QZCommonResultsData, QZResultsData, QZ_FIELD(valueBool), QZ_FIELD(valueString),
                    QZ_FIELD(valueInt))
};

// One typed key/value entry.
struct QZDictionaryInfoData {
  QZText key;
  QZText valueString;
  int valueInt = 0;
  bool valueBool = false;
  double valueDouble = 0.0;

  QZ_RECORD(QZDictionaryInfoData, QZ_FIELD(key), QZ_FIELD(valueString), QZ_FIELD(valueInt), QZ_FIELD(valueBool),
            QZ_FIELD(valueDouble))
};

}  // namespace QZ::Main
