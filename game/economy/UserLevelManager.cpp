#include "game/economy/UserLevelManager.h"

#include "game/match/PlayerManager.h"
#include "game/startup/GameTables.h"

namespace QZ::Main {

void UserLevelManager::InitData() {
  LevelInfos = GameTables::All<QZLevelInfo>();
  MaxLevel = static_cast<int>(LevelInfos.size());
}

const QZLevelInfo* UserLevelManager::GetCurLevelInfo() const {
  return GetLevelInfo(PlayerManager::Instance().UserData().mPlayerLevel);
}

const QZLevelInfo* UserLevelManager::GetNextLevelInfo() const {
  const int level = PlayerManager::Instance().UserData().mPlayerLevel;
  return GetLevelInfo(level + 1 > MaxLevel ? level : level + 1);
}

}  // namespace QZ::Main
