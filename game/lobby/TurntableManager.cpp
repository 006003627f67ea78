/*
 * Tracks the day's spins and free spins and picks the prize rows for the wheel. InitData only
 * loads the record and the table; NewDayInit then fills the rounds and checks for a free spin.
 * After that, each AddTurnTime counts a spin, checks again, saves and moves the rounds on.
 */
#include "game/lobby/TurntableManager.h"
#include "game/startup/UIChange.h"

#include "game/match/PlayerManager.h"
#include "game/startup/GameTables.h"
#include "game/startup/tables/CountryLists.h"
#include "game/startup/RegionInfoManager.h"
#include "runtime/clock/DateTime.h"
#include "runtime/clock/QZTimeUtils.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

namespace {
constexpr int64_t kHourTicks = 3600 * DateTime::TicksPerSecond;
}

TurnTableData TurntableManager::NewDay() {
  TurnTableData data;
  data.SetDialPlayNums(0);
  data.SetLastRefreshTimeTick(QZTimeUtils::CurrentNetTime().Ticks() + kHourTicks);
  data.SetFreeTime(1);
  data.SetHadFreeTime(0);
  data.SetFirstOpenPopup(false);
  return data;
}

void TurntableManager::InitData() {
  HFTurntableInfo = GameTables::All<QZTurntableInfo>();
  turnTableData = PlayerManager::GetCustomData<TurnTableData>(Key).value_or(NewDay());
  SaveTurntableData();
}

void TurntableManager::SaveTurntableData() { PlayerManager::SaveCustomData(Key, turnTableData); }

void TurntableManager::NewDayInit(bool isNewDay) {
  // With false the loaded day goes on, but the rounds still have to be filled below.
  if (isNewDay) turnTableData = NewDay();
  SaveTurntableData();
  InitCurInfo();
  DataRefresh();
}

void TurntableManager::SetFirstOpenPopup(bool ret) {
  turnTableData.SetFirstOpenPopup(ret);
  SaveTurntableData();
}

int TurntableManager::GetPrizeAmount(const std::vector<int>& reward) const {
  return CountryLists::UsaIndonesiaIndia(reward, RegionInfoManager::Instance().GetCountry());
}

// Places whose row lies beyond the table keep what they held.
void TurntableManager::FillRound(Round& round, int firstRow) {
  for (size_t slot = 0; slot < round.size(); ++slot) {
    const size_t row = static_cast<size_t>(firstRow) + slot;
    if (row < HFTurntableInfo.size()) round[slot] = HFTurntableInfo[row];
  }
}

void TurntableManager::InitCurInfo() {
  const int n = turnTableData.DialPlayNums();
  if (n < 0 || n > TurnRoundNum) return;
  const int wheel = QZTurntableInfo::kSlotsPerWheel;
  // With eight slots and n = 3, the current round starts at row 24 and the previous at 16. At n =
  // 0 both start at row 0, and at n = 10 both stay on the last round, row 72.
  const int current = n == TurnRoundNum ? (n - 1) * wheel : n * wheel;
  const int previous = n == 0 ? 0 : (n - 1) * wheel;
  FillRound(LastHFTurntableInfo, previous);
  FillRound(CurHFTurntableInfo, current);
}

void TurntableManager::DataRefresh() {
  if (turnTableData.DialPlayNums() >= TurnRoundNum) {
    // This path does not save; AddTurnTime does so after its call.
    turnTableData.SetFreeTime(0);
    return;
  }
  const int64_t now = QZTimeUtils::CurrentNetTime().Ticks();
  // A free spin is granted only when none is in hand, the hour is over and SetFreeGet has run less
  // than twice.
  if (turnTableData.FreeTime() <= 0 && turnTableData.HadFreeTime() <= 1 && now > turnTableData.LastRefreshTimeTick()) {
    turnTableData.SetLastRefreshTimeTick(now + kHourTicks);
    turnTableData.SetFreeTime(1);
    SaveTurntableData();
    UIChange::Fire(this, UIChangeEventType::RefreshUI, UIFormId::TurntableForm);
  }
}

void TurntableManager::AddTurnTime() {
  if (turnTableData.DialPlayNums() >= TurnRoundNum) return;
  turnTableData.SetDialPlayNums(turnTableData.DialPlayNums() + 1);
  // A free spin in hand is used first. This must precede DataRefresh, which grants a new one only
  // once the count is down to 0.
  if (turnTableData.FreeTime() > 0) turnTableData.SetFreeTime(turnTableData.FreeTime() - 1);
  QZDebug::Error("转盘使用次数：" + std::to_string(turnTableData.DialPlayNums()));
  DataRefresh();
  SaveTurntableData();
  InitCurInfo();
}

void TurntableManager::SetFreeGet() {
  turnTableData.SetHadFreeTime(turnTableData.HadFreeTime() + 1);
  SaveTurntableData();
}

}  // namespace QZ::Main
