/*
 * Moves the sign-in day on, stores it and announces it, and turns the day number into the look of
 * each cell.
 */
#include "game/lobby/SignManager.h"

#include "framework/utility/NumberParse.h"
#include "game/platform/QZSDKLogicManager.h"
#include "game/startup/UIChange.h"
#include "runtime/clock/QZTimeUtils.h"

namespace QZ::Main {

bool SignManager::CheckTodayIsCheckIn() const {
  return SignDay > DayCount || QZTimeUtils::IsToday(QZTimeUtils::GetDateTimeM(SignDate));
}

void SignManager::SignDayEvent() {
  SignDay += 1;
  SignDate = QZTimeUtils::CurrentTimeMillis();
  // The bar ends the number, and ParseSignDay cuts there.
  QZSDKLogicManager::Instance().SavePrivacyData(PrivacyKey, std::to_string(SignDay) + "|", true, nullptr);
  UIChange::Fire(this, UIChangeEventType::RefrshSignFormHome);
}

std::string SignManager::MissionId(int day) { return "SignIn" + std::to_string(day); }

int SignManager::ParseSignDay(std::string_view value) {
  return Framework::NumberParse::ParseInt(value.substr(0, value.find('|'))).value_or(1);
}

SignCellState SignManager::DayCell(int index, int signDay, bool done) {
  if (index > signDay - 1) return {};
  // With signDay 4 and done, index 2 is the day just signed and is selected, index 3 is reached
  // but unselected, and index 4 is still ahead.
  if (done && index == signDay - 2) return {true, true, true};
  if (index == signDay - 1) return {false, !done, true};
  return {true, false, true};
}

}  // namespace QZ::Main
