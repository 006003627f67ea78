#pragma once

#include <vector>

#include "game/startup/RunScopedInstance.h"
#include "game/startup/tables/QZLevelInfo.h"

namespace QZ::Main {

// The LevelInfo rows by level: row k (from 1) belongs to level k. The
// highest level a player holds is MaxLevel - 1.
class UserLevelManager : public RunScopedInstance<UserLevelManager> {
 public:
  std::vector<const QZLevelInfo*> LevelInfos;
  int MaxLevel = 0;

  // The row of min(level, MaxLevel); none for an empty table.
  const QZLevelInfo* GetLevelInfo(int level) const { return QZLevelInfo::RowOfLevel(LevelInfos, level); }
  const QZLevelInfo* GetCurLevelInfo() const;
  // The row of the player's level + 1, or of the player's level at the end.
  const QZLevelInfo* GetNextLevelInfo() const;

 protected:
  UserLevelManager() = default;
  void InitData() override;
};

}  // namespace QZ::Main
