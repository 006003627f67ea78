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

  // Bet step and smallest bet, largest bet, and the pool's cap by country.
  int BaseBet() const;
  int BetLimit() const;
  int PrizePoolMaxCount() const { return 5000; }

  // A tenth of a lost stake, in single precision, capped at the pool's cap.
  void AddPrizePool(int prize);
  // Empties the pool and returns what it held, truncated.
  int GetPrize();
  // Puts back a pool taken by GetPrize whose claim did not go through.
  void RestorePrize(int prize);
  void AddRecord(int record);
  void StatPlayCount();
  // The pay-out of a won stake on the chosen outcome, stake included.
  int GetWinReweard(int num) const { return GetWinReweard(num, bigSamll); }
  static int GetWinReweard(int num, BigSamll outcome);
  // The outcome a dice sum falls on.
  static BigSamll OutcomeOf(int sum);

 protected:
  LuckyManager() = default;
  void InitData() override;
};

}  // namespace QZ::Main
