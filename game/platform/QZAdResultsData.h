#pragma once

#include <cstdint>
#include <string>

#include "game/platform/QZResultsData.h"

namespace QZ::Main {

// The result of an advert show handed to callers.
struct QZAdResultsData : QZResultsData {
  int adStatus = 0;  // 1 shown with success, 2 cancelled, 0 otherwise
  QZText tid;  // advert transaction id
  bool clickAd = false;
  double ecpm = 0.0;
  int64_t startShowTime = 0;
  double endShowTime = 0.0;
  int showAdClickCount = 0;

  QZ_RECORD_DERIVED(QZAdResultsData, QZResultsData, QZ_FIELD(adStatus), QZ_FIELD(tid), QZ_FIELD(clickAd),
                    QZ_FIELD(ecpm), QZ_FIELD(startShowTime), QZ_FIELD(endShowTime), QZ_FIELD(showAdClickCount))
};

}  // namespace QZ::Main
