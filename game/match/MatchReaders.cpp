/*
 * Answers the match engine's questions straight from the game's managers, settings and tables.
 * Nothing is kept here, so each call reads the current state. Where a source is checked for
 * absence, the answer falls back to an empty or off value. Table rows are copied into plain
 * structs, so the engine needs no table types.
 */
#include "game/match/MatchReaders.h"

#include "framework/setting/SettingComponent.h"
#include "game/economy/AssetManager.h"
#include "game/economy/GetCashManager.h"
#include "game/match/GameDataManager.h"
#include "game/match/PlayerManager.h"
#include "game/startup/GameTables.h"
#include "game/startup/tables/QZAiLevelInfo.h"
#include "game/startup/tables/QZEmojiInfo.h"
#include "game/startup/tables/QZRollNumInfo.h"
#include "game/startup/tables/QZStageInfo.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/config/QZConfigComponent.h"

namespace QZ::Main {

bool MatchReaders::IsCompleteGameGuide() const {
  return GameDataManager::Instance().GetGameData().mIsCompleteGameGuide;
}

int MatchReaders::GamePlayCount() const { return GameDataManager::Instance().GetGameData().mGamePlayCount; }

int MatchReaders::Local2PAiLevel() const { return GameDataManager::Instance().GetGameData().mLocal2PAiLevel; }

std::vector<int> MatchReaders::LocalAiLevel() const {
  const auto& levels = GameDataManager::Instance().GetGameData().mLocalAiLevel;
  // The stored list may be absent; callers then get an empty one and must check its size before
  // indexing.
  return levels ? *levels : std::vector<int>{};
}

void MatchReaders::SetLocalAiLevel(int level) { GameDataManager::Instance().SetLocalAiLevel(level); }

double MatchReaders::LocalHongBaoAllNum() const { return AssetManager::Instance().LocalHongBaoAllNum; }

double MatchReaders::BigWithdrawCost() const { return GetCashManager::Instance().GetCurBigWithdrawtCostAssets(); }

int MatchReaders::GameDay() const { return PlayerManager::Instance().UserData().GameDay(); }

int MatchReaders::MissionRemain(const std::string& mission) const {
  return AssetManager::Instance().GetAssetMissionRemain(mission, true);
}

std::optional<MatchReaders::StageSetup> MatchReaders::CurStage() const {
  const QZStageInfo* row = GameDataManager::Instance().GetCurStageInfo();
  // No current row means no setup at all, which callers must tell apart from a setup with empty
  // lists.
  if (row == nullptr) return std::nullopt;
  return StageSetup{row->Id(), row->AiColors, row->Startpos, row->AiLevels};
}

bool MatchReaders::IsOpenAiTest() const {
  const QZConfigComponent* config = GameEntryBase::QZConfig();
  // A missing config component reads as test off.
  return config != nullptr && config->CustomBool("IsOpenAiTest");
}

bool MatchReaders::IsShakeOn() const {
  const Framework::SettingComponent* setting = GameEntryBase::Setting();
  // Off both when there is no setting component and when the key has no stored value.
  return setting != nullptr && setting->GetBool("Setting.Shake", false);
}

std::vector<MatchReaders::AiLevelRow> MatchReaders::AiLevelInfos() const {
  std::vector<AiLevelRow> rows;
  // Rows are filled by position: both probabilities are floats, so swapping them would still
  // compile.
  for (const QZAiLevelInfo* row : GameTables::All<QZAiLevelInfo>())
    rows.push_back({row->OnlineProbability, row->LocalProbability, row->Level});
  return rows;
}

std::vector<MatchReaders::RollNumRow> MatchReaders::RollNumInfos() const {
  std::vector<RollNumRow> rows;
  for (const QZRollNumInfo* row : GameTables::All<QZRollNumInfo>()) rows.push_back({row->Num, row->Probability});
  return rows;
}

std::vector<MatchReaders::EmojiRow> MatchReaders::EmojiInfos() const {
  std::vector<EmojiRow> rows;
  for (const QZEmojiInfo* row : GameTables::All<QZEmojiInfo>()) {
    // The order follows EmojiRow's fields; the own and the enemy lists share their types, so the
    // compiler would not notice a mix-up.
    rows.push_back({row->EventType, row->IsEnemyResponse, row->ShowProb, row->ShowType, row->EnemyShowProb,
                    row->EnemyShowType});
  }
  return rows;
}

}  // namespace QZ::Main
