#pragma once

#include <vector>

#include "game/startup/RunScopedInstance.h"
#include "runtime/core/Record.h"

namespace QZ::Main {

enum class BigSamll : int { None = 0, Samll = 1, Middle = 2, Big = 3 };

// The Dezod 7 record, saved under "LuckyData".
struct LuckyData {
  float PrizePoolCount = 0.0f;
  int PlayCount = 0;
  QZ_RECORD(LuckyData, QZ_FIELD(PrizePoolCount), QZ_FIELD(PlayCount))
};

// The Dezod 7 dice bet: its prize pool and run state.
class LuckyManager : public RunScopedInstance<LuckyManager> {
 public:
  static constexpr const char* Key = "LuckyData";

  LuckyData luckyData;
  int CurBet = 0;
  bool IsGuide = false;
  BigSamll bigSamll = BigSamll::None;
  std::vector<int> RecordList;

  void SaveData();
  void NewDayInit(bool /*isNewDay*/) { SaveData(); }

 protected:
  LuckyManager() = default;
  void InitData() override;
};

}  // namespace QZ::Main
