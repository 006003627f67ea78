#include "game/lobby/SignManager.h"

#include "runtime/clock/QZTimeUtils.h"

namespace QZ::Main {

bool SignManager::CheckTodayIsCheckIn() const {
  return SignDay > 7 || QZTimeUtils::IsToday(QZTimeUtils::GetDateTimeM(SignDate));
}

}  // namespace QZ::Main
