/*
 * Derives online time from the net clock: a saved base plus the distance from a start tick.
 * NewDayInit sets both and starts the one-second timer, whose Tick recomputes, saves and announces
 * the total.
 */
#include "game/lobby/OnLineManager.h"
#include "game/startup/UIChange.h"

#include "game/match/PlayerManager.h"
#include "runtime/clock/DateTime.h"
#include "runtime/clock/QZTimeUtils.h"

namespace QZ::Main {

void OnLineManager::InitData() {
  onLineData = PlayerManager::GetCustomData<OnLineData>(Key).value_or(OnLineData{});
  SaveData();
}

void OnLineManager::SaveData() { PlayerManager::SaveCustomData(Key, onLineData); }

void OnLineManager::NewDayInit(bool isNewDay) {
  if (isNewDay) {
    onLineData.SetTotalTimeTick(0);
    onLineData.SetGetReward(false);
  }
  newTick = QZTimeUtils::CurrentNetTime().Ticks();
  oldSpanTime = onLineData.TotalTimeTick();
  SaveData();
  timer.Cancel();
  timer = Engine::Timer::Repeat(1.0f, [this] { Tick(); });
}

void OnLineManager::Tick() {
  // A base of 120 s and a start 30 s ago give 150 s, so a late timer call loses no time.
  onLineData.SetTotalTimeTick(oldSpanTime + (QZTimeUtils::CurrentNetTime().Ticks() - newTick));
  SaveData();
  if (onLineData.TotalTimeTick() / DateTime::TicksPerSecond >= static_cast<int64_t>(OnLineTimer) * 60) {
    timer.Cancel();
    SaveData();
  }
  UIChange::Fire(this, UIChangeEventType::RefreshOnLine);
}

}  // namespace QZ::Main
