/*
 * Holds the advert SDK's answers as records. A common head with name, success flag, code and
 * message is extended once for advert shows and once for plain values, while the statistics record
 * stands apart.
 */
#pragma once

#include <string>

#include "game/platform/QZResultsData.h"

namespace QZ::Main {

// Statistics of one advert as the advert SDK reports them.
struct AdStatInfo {
  int type = 0;
  int status = 0;
  QZText adUnitId;
  QZText adSourceName;
  QZText adSourceId;
  // Text here, whereas the advert result below holds its ecpm as a number.
  QZText ecpm;
  QZText placeId;
  QZText errorCode;
  QZText errorMessage;

  QZ_RECORD(AdStatInfo, QZ_FIELD(type), QZ_FIELD(status), QZ_FIELD(adUnitId), QZ_FIELD(adSourceName),
            QZ_FIELD(adSourceId), QZ_FIELD(ecpm), QZ_FIELD(placeId), QZ_FIELD(errorCode), QZ_FIELD(errorMessage))
};

// Answers of the advert SDK's own calls.
struct QZAppLovinResultsData {
  QZText callBackName;
  bool ret = false;
  int code = 0;
  QZText msg;

  // "call: {name} code: {code}, msg: {msg}".
  std::string GetErrorMessage() const;

  QZ_RECORD(QZAppLovinResultsData, QZ_FIELD(callBackName), QZ_FIELD(ret), QZ_FIELD(code), QZ_FIELD(msg))
};

// Has the same seven advert fields as QZAdResultsData but another base, so the two types do not
// convert into each other.
struct QZAppLovinAdResultsData : QZAppLovinResultsData {
  int adStatus = 0;
  QZText tid;
  bool clickAd = false;
  double ecpm = 0.0;
  int64_t startShowTime = 0;
  double endShowTime = 0.0;
  int showAdClickCount = 0;

  // The list is kept by hand: a field added above needs its own entry here.
  QZ_RECORD_DERIVED(QZAppLovinAdResultsData, QZAppLovinResultsData, QZ_FIELD(adStatus), QZ_FIELD(tid),
                    QZ_FIELD(clickAd), QZ_FIELD(ecpm), QZ_FIELD(startShowTime), QZ_FIELD(endShowTime),
                    QZ_FIELD(showAdClickCount))
};

// One record serves boolean, text and integer answers; the fields not filled keep their defaults.
struct QZAppLovinCommonResultsData : QZAppLovinResultsData {
  bool valueBool = false;
  QZText valueString;
  int valueInt = 0;

  QZ_RECORD_DERIVED(QZAppLovinCommonResultsData, QZAppLovinResultsData, QZ_FIELD(valueBool), QZ_FIELD(valueString),
                    QZ_FIELD(valueInt))
};

}  // namespace QZ::Main
