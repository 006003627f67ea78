/*
 * Keeps the player's match progress in one record, m_GameData, and answers match questions about
 * stages, bets, rewards and names from the content tables and the player's country. InitData has
 * to run first: it loads or creates the record and fills the table pointers that the lookups read.
 * A finished match enters through AddGamePlay, which updates counts, unlocks, tasks and AI levels
 * and then saves. The lookups leave the record unchanged and fall back to a default, zero or null
 * when a table has no fitting row.
 */
#include "game/match/GameDataManager.h"
#include "game/startup/UIChange.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "game/economy/AssetManager.h"
#include "game/economy/TaskManager.h"
#include "game/match/PlayerManager.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/startup/GameTables.h"
#include "game/startup/RegionInfoManager.h"
#include "game/startup/tables/CountryLists.h"
#include "game/startup/tables/QZAiLevelInfo.h"
#include "game/startup/tables/QZBetInfo.h"
#include "game/startup/tables/QZChessFinishRewardInfo.h"
#include "game/startup/tables/QZNameInfo.h"
#include "game/startup/tables/QZRankingRewardInfo.h"
#include "game/startup/tables/QZStageInfo.h"
#include "game/startup/tables/TableDraw.h"

namespace QZ::Main {

namespace {

Country PlayerCountry() { return RegionInfoManager::Instance().GetCountry(); }

// A loss resets the streak but leaves the win count alone.
void CountResult(GameModeData& mode, bool win) {
  mode.mGameCount += 1;
  if (win) {
    mode.mGameWinCount += 1;
    mode.mWinStreakCount += 1;
  } else {
    mode.mWinStreakCount = 0;
  }
}

// The unlocked flag counts only when the record is created here. An existing record keeps its own
// flag, which is why callers that open a mode also call SetIsUnlock.
GameModeData& Ensure(std::optional<GameModeData>& mode, bool unlocked) {
  if (!mode) mode.emplace(unlocked);
  return *mode;
}

}  // namespace

GameData GameDataManager::NewGameData() {
  GameData data;
  data.LocalModeData.emplace(true);
  data.QuickModeData.emplace(true);
  data.OnLineModeData.emplace(false);
  data.StageModeData.emplace(false);
  data.CollectModeData.emplace(false);
  data.mOnlineAiLevel.emplace();
  data.mLocalAiLevel.emplace();
  return data;
}

// Unlocks form a chain: one Quick game opens Collect, and one Collect game opens Online and Stage.
// For existing records the flags are derived from the play counts, so a stored flag that disagrees
// with them is overwritten.
GameData GameDataManager::Unlocked(GameData data) {
  Ensure(data.LocalModeData, true);
  const GameModeData& quick = Ensure(data.QuickModeData, true);
  const bool collectOpen = quick.mGameCount > 0;
  if (data.CollectModeData) {
    data.CollectModeData->SetIsUnlock(collectOpen);
  } else {
    data.CollectModeData.emplace(false);
  }
  const bool collectPlayed = data.CollectModeData->mGameCount > 0;
  for (auto* mode : {&data.OnLineModeData, &data.StageModeData}) {
    if (*mode) {
      (*mode)->SetIsUnlock(collectPlayed);
    } else {
      mode->emplace(false);
    }
  }
  return data;
}

void GameDataManager::InitData() {
  auto stored = PlayerManager::GetCustomData<GameData>(Key);
  m_GameData = stored ? Unlocked(std::move(*stored)) : NewGameData();
  // Saved at once, so that a new record or recomputed unlocks are stored before any match is
  // played.
  SaveGameData();

  const auto aiLevels = GameTables::All<QZAiLevelInfo>();
  // Takes the level of the last row, so the table must be in ascending order for this to be the
  // highest. With an empty table the limit is 0 and AddToLevels raises nothing.
  MaxAiLevel = aiLevels.empty() ? 0 : aiLevels.back()->Level;
  MatchNames.clear();
  MatchHeads.clear();
  StageInfos = GameTables::All<QZStageInfo>();
  NameInfos = GameTables::All<QZNameInfo>();
  BetInfos = GameTables::All<QZBetInfo>();
  ChessFinishRewardInfos = GameTables::All<QZChessFinishRewardInfo>();
  const bool indonesia = PlayerCountry() == Country::Indonesia;
  // KickCount is the reward per capture and GetCashCount the reward per red packet, both
  // multiplied by the match's counts.
  KickCount = indonesia ? 50 : 10;
  GetCashCount = indonesia ? 30 : 5;
}

void GameDataManager::SaveGameData() { PlayerManager::SaveCustomData(Key, m_GameData); }

void GameDataManager::CompleteGameGuide() {
  m_GameData.mIsCompleteGameGuide = true;
  SaveGameData();
}

// Play counts, and the unlocks that follow from them, change whether the match was won or lost.
// Task progress, AI levels and the stage or collect index move only on a win.
void GameDataManager::AddGamePlay(int ranking, GameMode mode, int playerNum) {
  const bool win = ranking == 1;
  TaskManager& tasks = TaskManager::Instance();
  m_GameData.mGamePlayCount += 1;
  if (win) {
    tasks.AddAchieveCount(AchieveType::GameWin);
    m_GameData.mGameWinCount += 1;
  }
  switch (mode) {
    case GameMode::Local:
      CountResult(Ensure(m_GameData.LocalModeData, true), win);
      if (win) {
        tasks.AddTaskCount(TaskType::Computer);
        // A win with two players raises a separate single level by 2; other player counts raise
        // one entry of the local level list by 1.
        if (playerNum == 2) {
          AddLocal2PAiLevel(2);
        } else {
          AddLocalAiLevel(1);
        }
      }
      break;
    case GameMode::Quick:
      CountResult(Ensure(m_GameData.QuickModeData, true), win);
      // Ensure alone would leave an existing locked record locked, so the flag is set as well.
      Ensure(m_GameData.CollectModeData, true).SetIsUnlock(true);
      if (win) tasks.AddTaskCount(TaskType::Computer);
      break;
    case GameMode::Online:
      CountResult(Ensure(m_GameData.OnLineModeData, false), win);
      if (win) tasks.AddTaskCount(TaskType::OnLine);
      break;
    case GameMode::Stage: {
      GameModeData& stage = Ensure(m_GameData.StageModeData, false);
      CountResult(stage, win);
      if (win) {
        tasks.AddTaskCount(TaskType::Stage);
        // Raised before the event is sent, so the event carries the number of stages passed: the
        // first win turns index 0 into 1 and reports 1.
        stage.mGameInfoIndex += 1;
        QZTalkingDataManager::Instance().OnEvent(
            QZTalkingDataManager::EventName(QZTalkingDataManager::StagepassX, stage.mGameInfoIndex, "#0000"), true);
      }
      break;
    }
    case GameMode::Collect: {
      GameModeData& collect = Ensure(m_GameData.CollectModeData, false);
      CountResult(collect, win);
      if (win) collect.mGameInfoIndex += 1;
      Ensure(m_GameData.StageModeData, true).SetIsUnlock(true);
      Ensure(m_GameData.OnLineModeData, true).SetIsUnlock(true);
      break;
    }
  }
  SaveGameData();
}

void GameDataManager::AddLocal2PAiLevel(int level) {
  m_GameData.mLocal2PAiLevel += level;
  SaveGameData();
}

void GameDataManager::SetLocalAiLevel(int level) {
  auto& levels = m_GameData.mLocalAiLevel;
  if (!levels) levels.emplace();
  // The list holds at most three levels; further calls change nothing and skip the save.
  if (levels->size() > 2) return;
  levels->push_back(level);
  SaveGameData();
}

void GameDataManager::SetOnlineAiLevel(int level) {
  auto& levels = m_GameData.mOnlineAiLevel;
  if (!levels) levels.emplace();
  if (levels->size() > 2) return;
  levels->push_back(level);
  SaveGameData();
}

// Reorders both lists in memory without saving; AddLocalAiLevel and AddOnlineAiLevel save
// afterwards.
void GameDataManager::ShuffleAiLevel() {
  for (auto* levels : {&m_GameData.mOnlineAiLevel, &m_GameData.mLocalAiLevel}) {
    if (!*levels) continue;
    auto& list = **levels;
    for (size_t i = 0; i < list.size(); ++i) {
      // The draw is used directly as an index, so the upper bound must be exclusive.
      const int r = Engine::Random::Range(0, static_cast<int>(list.size()));
      std::swap(list[i], list[static_cast<size_t>(r)]);
    }
  }
}

// Raises the first entry (or every entry) with minValue <= value < maxAiLevel.
void GameDataManager::AddToLevels(GameData::Levels& levels, int level, int minValue, int maxAiLevel, bool onlyFirst) {
  if (!levels) return;
  for (int& value : *levels) {
    // An entry already at the limit is passed over, so with onlyFirst the raise goes to a later
    // entry that still has room.
    if (value < minValue || value >= maxAiLevel) continue;
    // With a limit of 5 and a raise of 2, a value of 2 becomes 4 and a value of 4 stops at 5. A
    // negative raise cannot take a value below 1.
    value = std::max(1, std::min(maxAiLevel, value + level));
    if (onlyFirst) return;
  }
}

void GameDataManager::AddLocalAiLevel(int level) {
  // Only the first fitting entry is raised, so shuffling first makes it a random one instead of
  // the same one after each win.
  ShuffleAiLevel();
  AddToLevels(m_GameData.mLocalAiLevel, level, 1, MaxAiLevel, true);
  SaveGameData();
}

void GameDataManager::AddOnlineAiLevel(int level) {
  ShuffleAiLevel();
  // Raises every entry from 2 up to just below the limit; entries at level 1 stay there.
  AddToLevels(m_GameData.mOnlineAiLevel, level, 2, MaxAiLevel, false);
  SaveGameData();
}

void GameDataManager::AddLuckyLudo(int count) {
  // A negative count spends items, and the total stops at zero: 2 with a count of -5 gives 0.
  m_GameData.mLuckyLudoNum = std::max(0, m_GameData.mLuckyLudoNum + count);
  SaveGameData();
  UIChange::Fire(this, UIChangeEventType::RefreshProp);
}

void GameDataManager::AddShieldNum(int count) {
  m_GameData.mShieldNum = std::max(0, m_GameData.mShieldNum + count);
  SaveGameData();
  UIChange::Fire(this, UIChangeEventType::RefreshProp);
}

std::array<int, 3> GameDataManager::GetBetNum() const {
  const Country country = PlayerCountry();
  const QZBetInfo* tier = QZBetInfo::FindTier(BetInfos, country, AssetManager::Instance().LocalHongBaoAllNum);
  if (tier == nullptr) return kDefaultBets;
  return {tier->LowBetOf(country), tier->MiddleBetOf(country), tier->HighBetOf(country)};
}

const QZStageInfo* GameDataManager::GetCurStageInfo() const {
  if (StageInfos.empty()) return nullptr;
  const size_t index = static_cast<size_t>(std::max(0, m_GameData.StageModeData ? m_GameData.StageModeData->mGameInfoIndex : 0));
  // Once the index runs past the table, the last stage repeats.
  return index < StageInfos.size() ? StageInfos[index] : StageInfos.back();
}

int GameDataManager::GetCurStageReward() const {
  const int index = m_GameData.StageModeData ? m_GameData.StageModeData->mGameInfoIndex : 0;
  // Past the last stage this does not use the repeated last row's reward, but the four-player
  // local reward for first place. An empty stage table with index 0 takes the same way, so the
  // null from GetCurStageInfo is not dereferenced.
  if (index < static_cast<int>(StageInfos.size())) return GetCurStageInfo()->RewardOf(PlayerCountry());
  for (const QZRankingRewardInfo* row : GameTables::All<QZRankingRewardInfo>()) {
    if (row->Ranking == 1) return row->Local4POf(PlayerCountry());
  }
  return 0;
}

int GameDataManager::GetRewardsByCountry(const std::vector<int>& rewards) const {
  if (rewards.empty()) return 0;
  return CountryLists::IndonesiaIndiaUsa(rewards, PlayerCountry());
}

int GameDataManager::GetRankingReward(int ranking, GameMode mode, int betMoney, int playerNum) const {
  if (mode == GameMode::Stage) return ranking == 1 ? GetCurStageReward() : 0;
  if (ranking == 1) {
    if (playerNum == 2) return betMoney;
    // The pot is divided by 4 in whole numbers before scaling. A pot of 1000 gives 625 for first
    // and 375 for second, together the whole pot; 1002 gives the same, as the remainder is
    // dropped.
    if (playerNum == 4) return static_cast<int>((betMoney / 4) * 2.5);
    return 0;
  }
  if (ranking == 2 && playerNum == 4) return static_cast<int>((betMoney / 4) * 1.5);
  return 0;
}

// The total is capped at 300, reached at 6 captures when each pays 50 and at 30 when each pays 10.
int GameDataManager::GetKillReward(int kills) const { return std::min(kills * KickCount, 300); }

const QZChessFinishRewardInfo* GameDataManager::GetChessFinishRewardInfo() const {
  const auto& rows = ChessFinishRewardInfos;
  // Until the guide is completed the reward is fixed to the third row rather than drawn, or null
  // if the table has fewer than three rows.
  if (!m_GameData.mIsCompleteGameGuide) return rows.size() > 2 ? rows[2] : nullptr;
  std::vector<float> weights;
  for (const auto* row : rows) weights.push_back(row->Probability);
  const float r = Engine::Random::Range(0.0f, 1.0f);
  int index = TableDraw::Pick(weights, r);
  // Weights meant to add up to 1 may fall just short of it in single
  // precision; a draw in that gap takes the last row that has a weight.
  float total = 0.0f;
  for (float w : weights) total += w;
  // If the weights add up to 0.9995 and the draw is 0.9998, no row is hit and the last weighted
  // row is taken. Weights adding up to 0.8 are meant to leave a chance of no reward, so a miss
  // there stays null.
  if (index < 0 && total >= kWholeChance) {
    for (int i = static_cast<int>(weights.size()) - 1; i >= 0 && index < 0; --i)
      if (weights[static_cast<size_t>(i)] > 0.0f) index = i;
  }
  return index < 0 ? nullptr : rows[static_cast<size_t>(index)];
}

void GameDataManager::ResetMatchNames() {
  MatchNames.clear();
  if (NameInfos.empty()) return;
  // One name is drawn from each third of the table, so with three filled thirds the names come
  // from different rows.
  for (const auto& [first, end] : QZNameInfo::Thirds(NameInfos.size())) {
    // A third left empty by a short table draws from the whole table.
    const auto [from, to] = first < end ? std::pair{first, end} : std::pair{size_t{0}, NameInfos.size()};
    MatchNames.push_back(NameInfos[static_cast<size_t>(Engine::Random::Range(static_cast<int>(from), static_cast<int>(to)))]);
  }
}

}  // namespace QZ::Main
