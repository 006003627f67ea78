#pragma once

#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "game/records/GameData.h"
#include "game/match/GameMode.h"
#include "game/startup/Country.h"
#include "game/startup/RunScopedInstance.h"

namespace Engine {
class Sprite;
}

namespace QZ::Main {

class QZBetInfo;
class QZChessFinishRewardInfo;
class QZNameInfo;
class QZStageInfo;

// The match progress ("GameData") and the match lookups that rest on the
// content tables and the player's country.
class GameDataManager : public RunScopedInstance<GameDataManager> {
 public:
  static constexpr const char* Key = "GameData";
  static constexpr std::array<int, 3> kDefaultBets{100, 200, 400};
  // Sums of chances this close to 1 count as a whole.
  static constexpr float kWholeChance = 0.999f;

  int MaxAiLevel = 0;
  std::vector<const QZStageInfo*> StageInfos;
  std::vector<const QZNameInfo*> NameInfos;
  std::vector<const QZBetInfo*> BetInfos;
  std::vector<const QZChessFinishRewardInfo*> ChessFinishRewardInfos;
  std::vector<const QZNameInfo*> MatchNames;
  std::vector<Engine::Ref<Engine::Sprite>> MatchHeads;
  bool TempCompleteGameGuide = false;
  int KickCount = 10;
  int GetCashCount = 5;

  const GameData& GetGameData() const { return m_GameData; }
  void SaveGameData();
  void CompleteGameGuide();

  // Counts a finished match of `mode` with `playerNum` players; ranking 1 wins.
  void AddGamePlay(int ranking, GameMode mode, int playerNum);
  void AddLocal2PAiLevel(int level);
  void AddLocalAiLevel(int level);
  void SetLocalAiLevel(int level);
  void SetOnlineAiLevel(int level);
  void AddOnlineAiLevel(int level);
  void ShuffleAiLevel();
  void AddLuckyLudo(int count);
  void AddShieldNum(int count);

  std::array<int, 3> GetBetNum() const;
  const QZStageInfo* GetCurStageInfo() const;
  int GetCurStageReward() const;
  int GetRewardsByCountry(const std::vector<int>& rewards) const;
  // The reward of a finishing place; `betMoney` is the match's pot.
  int GetRankingReward(int ranking, GameMode mode, int betMoney, int playerNum) const;
  int GetKillReward(int kills) const;
  int GetHongBaoReward(int redPackets) const { return redPackets * GetCashCount; }
  const QZChessFinishRewardInfo* GetChessFinishRewardInfo() const;
  void ResetMatchNames();
  void ResetMatchHeads() { MatchHeads.clear(); }
  void SetMatchHeads(Engine::Ref<Engine::Sprite> sprite) { MatchHeads.push_back(std::move(sprite)); }

  // Stored records come back with their unlocks recomputed from the counts.
  static GameData Unlocked(GameData data);

 protected:
  GameDataManager() = default;
  void InitData() override;

 private:
  static GameData NewGameData();
  static void AddToLevels(GameData::Levels& levels, int level, int minValue, int maxAiLevel, bool onlyFirst);

  GameData m_GameData;
};

}  // namespace QZ::Main
