/*
 * Watches for a change of date and runs the daily resets when one happens. InitData takes the
 * starting date and starts a repeating timer; CheckDay compares against that date and calls
 * IsNewDay on a change. Separately, it logs the time between recorded steps and limits how often
 * ShowJifenTimer agrees.
 */
#include "game/startup/TimeManager.h"

#include "game/economy/TaskManager.h"
#include "game/lobby/LuckyManager.h"
#include "game/lobby/OnLineManager.h"
#include "game/lobby/TurntableManager.h"
#include "game/match/PlayerManager.h"
#include "game/platform/StatManager.h"
#include "runtime/clock/QZTimeUtils.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/QZString.h"

namespace QZ::Main {

void TimeManager::InitData() {
  dateTime = QZTimeUtils::CurrentNetTime();
  // The callback captures this, so DoDestroy has to cancel the timer.
  dayTimer = Engine::Timer::Repeat(kDayCheckInterval, [this] { CheckDay(); });
}

void TimeManager::CheckDay() {
  const DateTime now = QZTimeUtils::CurrentNetTime();
  if (QZTimeUtils::IsSameDay(dateTime, now)) return;
  IsNewDay();
  // Moving the reference date forward keeps later checks on the same day from running the resets
  // again.
  dateTime = now;
}

bool TimeManager::IsNewDay() {
  const bool isNewDay = QZTimeUtils::IsNewDay(true);
  TaskManager& tasks = TaskManager::Instance();
  if (isNewDay) tasks.InitTask();
  PlayerManager::Instance().NewDayInit(isNewDay);
  TurntableManager::Instance().NewDayInit(isNewDay);
  OnLineManager::Instance().NewDayInit(isNewDay);
  LuckyManager::Instance().NewDayInit(isNewDay);
  StatManager::Instance().NewDayInit(isNewDay);
  return isNewDay;
}

void TimeManager::StartLogTime() {
  mStepTimeList.clear();
  mStepTimeList.push_back(QZTimeUtils::CurrentNetTime());
}

void TimeManager::AddLogStep() { mStepTimeList.push_back(QZTimeUtils::CurrentNetTime()); }

void TimeManager::EndLogTime() {
  mStepTimeList.push_back(QZTimeUtils::CurrentNetTime());
  if (mStepTimeList.size() < 2) return;
  std::string text = "\n 运行耗时计算:\n";
  double totalSeconds = 0.0;
  // N marks give N - 1 intervals: marks at 0 s, 1.5 s and 2 s log 1.5 and 0.5, total 2.
  for (size_t i = 0; i + 1 < mStepTimeList.size(); ++i) {
    const int64_t ticks = mStepTimeList[i + 1].Ticks() - mStepTimeList[i].Ticks();
    const double seconds = static_cast<double>(ticks) / DateTime::TicksPerSecond;
    const double millis = static_cast<double>(ticks) / DateTime::TicksPerMillisecond;
    totalSeconds += seconds;
    text += QZString::Format("步骤:{0}==步骤:{1} 总秒数:{2} 总毫秒数:{3}\n", static_cast<int>(i), static_cast<int>(i + 1),
                             seconds, millis);
  }
  text += QZString::Format("\n总耗时:{0}秒", totalSeconds);
  QZDebug::LogError(text);
}

// A true answer blocks further ones for 300,000 ms: after one at 1,000,000, a call at 1,200,000 is
// refused and one at 1,300,000 passes. isRest skips the wait and restarts it.
bool TimeManager::ShowJifenTimer(bool isRest) {
  const int64_t now = QZTimeUtils::CurrentTimeMillis();
  if (mShowJifenHandTime > now && !isRest) return false;
  mShowJifenHandTime = now + 300'000;
  return true;
}

}  // namespace QZ::Main
