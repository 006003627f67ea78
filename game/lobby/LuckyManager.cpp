#include "game/lobby/LuckyManager.h"

#include "game/match/PlayerManager.h"

namespace QZ::Main {

void LuckyManager::InitData() {
  luckyData = PlayerManager::GetCustomData<LuckyData>(Key).value_or(LuckyData{});
  SaveData();
}

void LuckyManager::SaveData() { PlayerManager::SaveCustomData(Key, luckyData); }

}  // namespace QZ::Main
