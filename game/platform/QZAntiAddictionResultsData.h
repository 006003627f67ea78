#pragma once

#include <string>

#include "game/platform/QZResultsData.h"

namespace QZ::Main {

// Answer of the compliance calls ("getGameComplianceInfo" and the age and
// real-name questions).
struct QZAntiAddictionResultsData : QZResultsData {
  QZText getSplashAdvice;
  QZText getSplashInfo;
  int getAge = 0;
  QZText getAgeTips;
  QZText getAgeTipsIcon;  // picture, Base64
  QZText realNameResult;
  QZText userInfo;

  // The age-rating picture's bytes; none for a missing or malformed text.
  std::string getAgeTipsIconBytes() const;

  QZ_RECORD_DERIVED(QZAntiAddictionResultsData, QZResultsData, QZ_FIELD(getSplashAdvice), QZ_FIELD(getSplashInfo),
                    QZ_FIELD(getAge), QZ_FIELD(getAgeTips), QZ_FIELD(getAgeTipsIcon), QZ_FIELD(realNameResult),
                    QZ_FIELD(userInfo))
};

}  // namespace QZ::Main
