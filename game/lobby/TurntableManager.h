/*
 * Holds one day of wheel spins as a record saved whole, and the manager that loads, changes and
 * saves it. The spin count serves both as the daily limit and as the choice of round. The rounds
 * hold plain pointers copied from the table list, so the rows must outlive the manager's use of
 * them.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/startup/RunScopedInstance.h"
#include "game/startup/tables/QZTurntableInfo.h"
#include "runtime/core/Record.h"

namespace QZ::Main {

enum class TurntableType : int { Normal = 0, LuckDraw = 1 };

// Open argument of the lucky wheel.
struct TurntableFormData {
  TurntableType Type = TurntableType::Normal;
  bool CanShowJifenQiang = false;
};

// The lucky wheel's day, saved under "TurnTableData".
class TurnTableData {
 public:
  int DialPlayNums() const { return mDialPlayNums; }
  void SetDialPlayNums(int v) { mDialPlayNums = v; }
  int64_t LastRefreshTimeTick() const { return mLastRefreshTimeTick; }
  void SetLastRefreshTimeTick(int64_t v) { mLastRefreshTimeTick = v; }
  int FreeTime() const { return mFreeTime; }
  void SetFreeTime(int v) { mFreeTime = v; }
  int HadFreeTime() const { return mHadFreeTime; }
  void SetHadFreeTime(int v) { mHadFreeTime = v; }
  bool FirstOpenPopup() const { return mFirstOpenPopup; }
  void SetFirstOpenPopup(bool v) { mFirstOpenPopup = v; }

  // A new field needs its getter and setter pair here to belong to the record.
  QZ_RECORD(TurnTableData, QZ_PROPERTY(DialPlayNums, SetDialPlayNums),
            QZ_PROPERTY(LastRefreshTimeTick, SetLastRefreshTimeTick), QZ_PROPERTY(FreeTime, SetFreeTime),
            QZ_PROPERTY(HadFreeTime, SetHadFreeTime), QZ_PROPERTY(FirstOpenPopup, SetFirstOpenPopup))

 private:
  // Spins used today; AddTurnTime stops raising it at TurnRoundNum.
  int mDialPlayNums = 0;
  // Despite its name this is a time ahead: the ticks after which DataRefresh may grant the next
  // free spin.
  int64_t mLastRefreshTimeTick = 0;
  int mFreeTime = 0;
  // Raised by SetFreeGet alone; from 2 on, DataRefresh grants no more until a new day resets it.
  int mHadFreeTime = 0;
  bool mFirstOpenPopup = false;
};

// The lucky wheel: ten spins a day over ten rounds of eight slots, one free
// spin at the day's start and a second one an hour later.
class TurntableManager : public RunScopedInstance<TurntableManager> {
 public:
  static constexpr const char* Key = "TurnTableData";
  using Round = std::array<const QZTurntableInfo*, QZTurntableInfo::kSlotsPerWheel>;

  TurnTableData turnTableData;
  std::vector<const QZTurntableInfo*> HFTurntableInfo;
  // Slots start null and stay null where the table has no row for them, so readers must check.
  // Before the first spin this holds the same round as the current one.
  Round LastHFTurntableInfo{};
  Round CurHFTurntableInfo{};
  int TurnRoundNum = 10;
  bool ShowReview = false;

  void NewDayInit(bool isNewDay);
  bool CheckTodayIsUseUp() const { return turnTableData.DialPlayNums() >= TurnRoundNum; }
  void SetFirstOpenPopup(bool ret);
  int GetPrizeAmount(const std::vector<int>& reward) const;
  void AddTurnTime();
  void SetFreeGet();
  void DataRefresh();
  void InitCurInfo();
  void SaveTurntableData();

 protected:
  TurntableManager() = default;
  void InitData() override;

 private:
  static TurnTableData NewDay();
  void FillRound(Round& round, int firstRow);
};

}  // namespace QZ::Main
