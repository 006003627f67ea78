/*
 * Measures the box countdown against a stored ready time, so nothing has to tick while a box
 * opens. CheckBoxOpen alone starts a countdown; adding boxes and taking a reward change the stock
 * first and then call it. Both save the record and fire the refresh events themselves.
 */
#include "game/lobby/TreasureBoxManager.h"
#include "game/startup/UIChange.h"

#include <algorithm>

#include "game/economy/TaskManager.h"
#include "game/lobby/SideGameClock.h"
#include "game/match/PlayerManager.h"
#include "runtime/clock/DateTime.h"
#include "runtime/clock/QZTimeUtils.h"

namespace QZ::Main {

void TreasureBoxManager::InitData() {
  treasureBoxData = PlayerManager::GetCustomData<TreasureBoxData>(key).value_or(TreasureBoxData{});
  SaveUserData();
  CheckBoxOpen(true);
}

void TreasureBoxManager::SaveUserData() { PlayerManager::SaveCustomData(key, treasureBoxData); }

int64_t TreasureBoxManager::GetOpenTime() const {
  return treasureBoxData.mOpenBoxTime - QZTimeUtils::CurrentNetTime().Ticks();
}

std::string TreasureBoxManager::GetOpenTimeString() const {
  const int64_t left = GetOpenTime();
  return left <= 0 ? "" : HoursMinutesSeconds(left);
}

void TreasureBoxManager::OpenBox(bool fire) { CheckBoxOpen(fire); }

void TreasureBoxManager::CheckBoxOpen(bool fire) {
  // A running countdown is left alone, so boxes added meanwhile do not restart it.
  if (IsOpening() || treasureBoxData.mBoxCount == 0) return;
  if (treasureBoxData.mOpenBoxTime == 0)
    treasureBoxData.mOpenBoxTime =
        QZTimeUtils::CurrentNetTime().Ticks() + static_cast<int64_t>(OpenBoxTimes) * DateTime::TicksPerSecond;
  if (fire) {
    SaveUserData();
    FireBoxChange(true);
  }
}

void TreasureBoxManager::AddBox(int count) {
  treasureBoxData.mBoxCount += count;
  CheckBoxOpen(false);
  SaveUserData();
  FireBoxChange(true);
}

void TreasureBoxManager::GetBoxReward() {
  TaskManager::Instance().AddAchieveCount(AchieveType::OpenBox);
  TaskManager::Instance().AddTaskCount(TaskType::OpenBox);
  // The old time must be cleared before CheckBoxOpen, or IsOpening would stay true while boxes
  // remain. From a stock of 3, two are left and a new 600 s begins; from 1, none is left and the
  // time stays 0.
  treasureBoxData.mOpenBoxTime = 0;
  treasureBoxData.mBoxCount = std::max(0, treasureBoxData.mBoxCount - 1);
  ++treasureBoxData.mOpenBoxCount;
  CheckBoxOpen(false);
  FireBoxChange(false);
  SaveUserData();
  FireBoxChange(true);
}

// Counts for the achievement and the task, but leaves the stock and a running countdown as they
// are.
void TreasureBoxManager::GetBoxRewardNow() {
  TaskManager::Instance().AddAchieveCount(AchieveType::OpenBox);
  TaskManager::Instance().AddTaskCount(TaskType::OpenBox);
  FireBoxChange(false);
  SaveUserData();
}

void TreasureBoxManager::FireBoxChange(bool propsToo) {
  UIChange::Fire(&Instance(), UIChangeEventType::RefreshTreasureBox);
  if (propsToo) UIChange::Fire(&Instance(), UIChangeEventType::RefreshProp);
}

}  // namespace QZ::Main
