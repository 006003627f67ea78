#pragma once

#include <cstdint>
#include <vector>

#include "engine/timer/Timer.h"
#include "game/startup/RunScopedInstance.h"
#include "runtime/clock/DateTime.h"

namespace QZ::Main {

// The game-day rollover: a 10 s check of the UTC+8 date and, on every
// check, the daily resets of the features in a fixed order.
class TimeManager : public RunScopedInstance<TimeManager> {
 public:
  static constexpr float kDayCheckInterval = 10.0f;

  DateTime dateTime;
  std::vector<DateTime> mStepTimeList;
  int64_t mShowJifenHandTime = 0;

  // Records the day mark "DayTime" and runs, in order: the daily tasks
  // (new day only), then the profile, lucky wheel, online time, Dezod 7 and
  // statistics, each told whether the day is new. Answers that flag.
  bool IsNewDay();

  void StartLogTime();
  void AddLogStep();
  void EndLogTime();
  bool ShowJifenTimer(bool isRest);

 protected:
  TimeManager() = default;
  void InitData() override;
  void DoDestroy() override { dayTimer.Cancel(); }

 private:
  void CheckDay();

  Engine::Timer dayTimer;
};

}  // namespace QZ::Main
