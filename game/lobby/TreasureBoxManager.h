#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/startup/RunScopedInstance.h"
#include "runtime/core/Record.h"

namespace QZ::Main {

// The box stock, saved under "TreasureBox".
struct TreasureBoxData {
  int mBoxCount = 0;
  int64_t mOpenBoxTime = 0;  // game-clock ticks at which the opening box is ready; 0 when none opens
  int mOpenBoxCount = 0;
  QZ_RECORD(TreasureBoxData, QZ_FIELD(mBoxCount), QZ_FIELD(mOpenBoxTime), QZ_FIELD(mOpenBoxCount))
};

// Open argument of the open-now box dialog.
struct TreasureBoxOpenNowFormFData {
  bool IsShowGetEff = false;
  std::function<void()> CloseAction;
};

// Treasure boxes: a stock that opens one box at a time, 600 s each.
class TreasureBoxManager : public RunScopedInstance<TreasureBoxManager> {
 public:
  static constexpr const char* key = "TreasureBox";

  float OpenBoxTimes = 600.0f;
  float OpenBoxGetPropRate = 10.0f;
  int OpenBoxGetCoinMin = 500;
  int OpenBoxGetCoinMax = 1000;
  TreasureBoxData treasureBoxData;

  bool IsOpening() const { return treasureBoxData.mOpenBoxTime != 0 && treasureBoxData.mBoxCount > 0; }
  // Ticks left until the opening box is ready (negative when due).
  int64_t GetOpenTime() const;
  bool IsOpenEnd() const { return GetOpenTime() <= 0; }
  // "hh:mm:ss" left, or "" when no time is left.
  std::string GetOpenTimeString() const;
  void CheckBoxOpen(bool fire);
  void OpenBox(bool fire);
  void AddBox(int count);
  void GetBoxReward();
  void GetBoxRewardNow();
  void SaveUserData();

 protected:
  TreasureBoxManager() = default;
  void InitData() override;

 private:
  // The top bar shows the box count with the props.
  static void FireBoxChange(bool propsToo);
};

}  // namespace QZ::Main
