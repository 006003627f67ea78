#pragma once

#include <cstdint>

#include "game/platform/QZResultsData.h"

namespace QZ::Main {

// Progress of one mission in its current period.
struct QZMissionProgressData {
  QZText getId;
  QZText getName;
  int getFrequency = 0;
  int getFrequencyType = 0;
  int getTimesDone = 0;
  int64_t getTimeStamp = 0;  // ms since 1970 UTC of the last count or reset

  QZ_RECORD(QZMissionProgressData, QZ_FIELD(getId), QZ_FIELD(getName), QZ_FIELD(getFrequency),
            QZ_FIELD(getFrequencyType), QZ_FIELD(getTimesDone), QZ_FIELD(getTimeStamp))
};

// Answer of "queryProgress".
struct QZNormalMissionsProgressData : QZResultsData {
  QZList<QZMissionProgressData> getMissionList;

  QZ_RECORD_DERIVED(QZNormalMissionsProgressData, QZResultsData, QZ_FIELD(getMissionList))
};

}  // namespace QZ::Main
