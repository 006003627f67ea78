#pragma once

#include <cstdint>

#include "game/platform/QZResultsData.h"

namespace QZ::Main {

// One privacy key/value entry of the account.
struct QZPrivacyInfoData {
  QZText getPrivacyKey;
  QZText getPrivacyValue;
  int64_t getCreateTime = 0;  // ms since 1970 UTC
  int64_t getUpdateTime = 0;

  QZ_RECORD(QZPrivacyInfoData, QZ_FIELD(getPrivacyKey), QZ_FIELD(getPrivacyValue), QZ_FIELD(getCreateTime),
            QZ_FIELD(getUpdateTime))
};

// Answer of "queryPrivacyData": the asked entries that exist.
struct QZPrivacyInfosData : QZResultsData {
  QZList<QZPrivacyInfoData> getPrivacyInfos;

  QZ_RECORD_DERIVED(QZPrivacyInfosData, QZResultsData, QZ_FIELD(getPrivacyInfos))
};

// Answer of "queryEventValue".
struct QZQueryEventValueData : QZResultsData {
  QZText queryEventValue;

  QZ_RECORD_DERIVED(QZQueryEventValueData, QZResultsData, QZ_FIELD(queryEventValue))
};

// One counted app event.
struct QZReportAppEventData {
  QZText eventName;
  int eventValue = 0;

  QZ_RECORD(QZReportAppEventData, QZ_FIELD(eventName), QZ_FIELD(eventValue))
};

// The app-event counters the local platform keeps (not an answer).
struct QZUserReportAppEventData {
  QZList<QZReportAppEventData> keys;

  QZ_RECORD(QZUserReportAppEventData, QZ_FIELD(keys))
};

}  // namespace QZ::Main
