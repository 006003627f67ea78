#pragma once

#include <cstdint>

#include "engine/timer/Timer.h"
#include "game/startup/RunScopedInstance.h"
#include "runtime/core/Record.h"

namespace QZ::Main {

// Today's online time (ticks of 100 ns) and whether its red packet was taken.
class OnLineData {
 public:
  int64_t TotalTimeTick() const { return mTotalTimeTick; }
  void SetTotalTimeTick(int64_t value) { mTotalTimeTick = value; }
  bool GetReward() const { return mGetReward; }
  void SetGetReward(bool value) { mGetReward = value; }

  QZ_RECORD(OnLineData, QZ_PROPERTY(TotalTimeTick, SetTotalTimeTick), QZ_PROPERTY(GetReward, SetGetReward))

 private:
  int64_t mTotalTimeTick = 0;
  bool mGetReward = false;
};

// The online-time red packet: counts game-clock time once a second until
// five minutes are reached, saved under "OnLineData".
class OnLineManager : public RunScopedInstance<OnLineManager> {
 public:
  static constexpr const char* Key = "OnLineData";

  OnLineData onLineData;
  int OnLineTimer = 5;  // minutes

  void SaveData();
  void NewDayInit(bool isNewDay);

 protected:
  OnLineManager() = default;
  void InitData() override;
  void DoDestroy() override { timer.Cancel(); }

 private:
  void Tick();

  Engine::Timer timer;
  int64_t oldSpanTime = 0;
  int64_t newTick = 0;
};

}  // namespace QZ::Main
