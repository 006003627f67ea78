/*
 * Loads the saved record, or a default one, and writes it back at once.
 */
#include "game/match/DemoManager.h"

#include "game/match/PlayerManager.h"

namespace QZ::Main {

void DemoManager::InitData() {
  demoData = PlayerManager::GetCustomData<DemoData>(Key).value_or(DemoData{});
  SaveData();
}

void DemoManager::SaveData() { PlayerManager::SaveCustomData(Key, demoData); }

}  // namespace QZ::Main
