/*
 * Keeps the prize pool and play count in a saved record, while the list of results lives only in
 * memory. Each change to the pool or the count is saved at once. Adding to the pool or restoring
 * it also fires a badge refresh, which GetPrize does not.
 */
#include "game/lobby/LuckyManager.h"

#include <algorithm>

#include "game/match/PlayerManager.h"
#include "game/startup/RegionInfoManager.h"
#include "game/startup/UIChange.h"

namespace QZ::Main {

void LuckyManager::InitData() {
  luckyData = PlayerManager::GetCustomData<LuckyData>(Key).value_or(LuckyData{});
  if (luckyData.PrizePoolCount < 0.0f) luckyData.PrizePoolCount = 0.0f;
  SaveData();
  RecordList.clear();
}

void LuckyManager::SaveData() { PlayerManager::SaveCustomData(Key, luckyData); }

int LuckyManager::BaseBet() const {
  const Country country = RegionInfoManager::Instance().GetCountry();
  return country == Country::India || country == Country::Indonesia ? 500 : 50;
}

// Ten times the base bet in both country groups: 5000 to 500, and 500 to 50.
int LuckyManager::BetLimit() const {
  const Country country = RegionInfoManager::Instance().GetCountry();
  return country == Country::India || country == Country::Indonesia ? 5000 : 500;
}

void LuckyManager::AddPrizePool(int prize) {
  luckyData.PrizePoolCount = luckyData.PrizePoolCount + static_cast<float>(prize) * 0.1f;
  const float cap = static_cast<float>(PrizePoolMaxCount());
  if (luckyData.PrizePoolCount > cap) luckyData.PrizePoolCount = cap;
  SaveData();
  UIChange::Fire(this, UIChangeEventType::RefreshRedPoint);
}

// The emptied pool is saved before the amount is returned, so a second call yields 0 instead of
// the same prize. A pool of 12.5 returns 12.
int LuckyManager::GetPrize() {
  const float taken = luckyData.PrizePoolCount;
  luckyData.PrizePoolCount = 0.0f;
  SaveData();
  return static_cast<int>(taken);
}

// Adds to the pool instead of overwriting it, so what came in since GetPrize is kept.
void LuckyManager::RestorePrize(int prize) {
  luckyData.PrizePoolCount =
      std::min(luckyData.PrizePoolCount + static_cast<float>(prize), static_cast<float>(PrizePoolMaxCount()));
  SaveData();
  UIChange::Fire(this, UIChangeEventType::RefreshRedPoint);
}

void LuckyManager::AddRecord(int record) {
  RecordList.push_back(record);
  UIChange::Fire(this, UIChangeEventType::RefreshLuckyRecord);
}

void LuckyManager::StatPlayCount() {
  ++luckyData.PlayCount;
  SaveData();
}

// A stake of 100 gives 200 on Samll or Big, 300 on Middle and 100 on None.
int LuckyManager::GetWinReweard(int num, BigSamll outcome) {
  switch (outcome) {
    case BigSamll::Samll:
    case BigSamll::Big: return num * 2;
    case BigSamll::Middle: return num * 3;
    default: return num;
  }
}

BigSamll LuckyManager::OutcomeOf(int sum) {
  if (sum < 7) return BigSamll::Samll;
  return sum == 7 ? BigSamll::Middle : BigSamll::Big;
}

}  // namespace QZ::Main
