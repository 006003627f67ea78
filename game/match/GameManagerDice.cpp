// GameManager: the dice draws (new-player scripts, first-day six, biases, weighted table).

#include "game/match/GameManager.h"

#include "engine/platform/Random.h"
#include "game/match/BoardConstants.h"
#include "game/match/GameManagerDetail.h"
#include "game/match/MatchRules.h"

namespace QZ::Main {

using detail::Numbered;

namespace {

// Tutorial rolls, read with the roll counter minus one: counter 1 gives the player a 6 and counter
// 8 a 2.
constexpr int kPlayerScript[8] = {6, 5, 4, 5, 5, 3, 5, 2};
constexpr int kComputerScript[8] = {4, 6, 3, 2, 1, 2, 4, 5};

}  // namespace

// ---------------------------------------------------------------- dice

int GameManager::GetRollNum() {
  // The first matching rule decides: the tutorial script, then for the player the Stage draw, the
  // first-day rule, the low-balance bias and last an even draw.
  const bool guide = GuideComplete();
  if (IsPlayerTeam(CurRollTeam)) {
    if (!guide) {
      if (playerGuideRollTime >= 1 && playerGuideRollTime <= 8) return kPlayerScript[playerGuideRollTime - 1];
      host_->Report(Numbered("New_Roll%d", playerGuideRollTime));
      return ComputerRollNum(CurRollTeam);
    }
    // The upper bound of Range is exclusive, so this is an even draw from 1 to 6.
    if (CurGameMode == GameMode::Stage) return Engine::Random::Range(1, 7);
    if (readers_->GameDay() <= 1 && !HasRoll6) {
      // Until this rule has given its six, half the draws are a 6 and the other half come from 1
      // to 5, because Range(1, 6) cannot return 6.
      if (Engine::Random::value() <= 0.5f) {
        HasRoll6 = true;
        return 6;
      }
      return Engine::Random::Range(1, 6);
    }
    if (BalanceBelow(0.5)) return GetBuffRollNum(PlayerSelectTeam);
    return Engine::Random::Range(1, 7);
  }
  if (!guide && aiGuideRollTime >= 1 && aiGuideRollTime <= 8) return kComputerScript[aiGuideRollTime - 1];
  return ComputerRollNum(CurRollTeam);
}

// For a level 1 side, or a team without a side, this strikes out the numbers equal to the distance
// from one of its loop pieces to one of the player's. A distance of 4 leaves 1, 2, 3, 5 and 6; a
// distance above 6 strikes nothing.
int GameManager::ComputerRollNum(ChessTeam team) {
  std::vector<int> candidates{1, 2, 3, 4, 5, 6};
  const ChessTeamData* side = GetChessTeamDataByTeam(team);
  if (side == nullptr || side->teamAiLevel == 1) {
    // Past the first square and on the shared loop (in Collect mode the whole lap is).
    const auto onLoop = [this](const MatchChess& chess) {
      return chess.CurMapPosIndex >= 1 && (IsCollect() || chess.StepNum <= TurnToDestinationStepNum);
    };
    for (const MatchChess& mine : LudoChesses) {
      if (mine.team != team || !onLoop(mine)) continue;
      for (const MatchChess& player : LudoChesses) {
        if (player.team != PlayerSelectTeam || !onLoop(player)) continue;
        std::erase(candidates, GetChessA2ChessBDistance(mine.CurMapPosIndex, player.CurMapPosIndex));
      }
    }
  }
  // Must come before the final draw, which would index an empty list if all six numbers were
  // struck out.
  if (candidates.empty()) return 1;
  if (BalanceReaches(0.8)) return GetBuffRollNum(team);
  return candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

// When the nearest distance to the end is 1 to 6, half the draws return exactly that number; the
// rest use the table, which can give it too. A player on auto play gets the table alone.
int GameManager::GetBuffRollNum(ChessTeam team) {
  if (IsPlayerTeam(team) && IsOpenAuto) return GetRollNumByTable();
  const int distance = GetChessNearestEndDis(team);
  if (distance >= 1 && distance <= 6 && Engine::Random::value() <= 0.5f) return distance;
  return GetRollNumByTable();
}

int GameManager::GetRollNumByTable() {
  const float r = Engine::Random::value();
  float sum = 0.0f;
  // Walks the running sum of the probabilities: with rows of 0.2, 0.3 and 0.5, a draw of 0.4
  // passes the first row and stops at the second.
  for (const auto& row : RollNumInfos) {
    sum += row.Probability;
    if (r <= sum) return row.Num;
  }
  // Reached when the table is empty or its probabilities add up to less than the draw.
  return 1;
}

int GameManager::GetChessNearestEndDis(ChessTeam team) const {
  return MatchRules::NearestEndDistance(LudoChesses, team, FinishStepNum);
}

int GameManager::GetChessA2ChessBDistance(int a, int b) const {
  // Before a board is set, the loop length comes from the map size.
  return MatchRules::Distance(board_ ? board_->LoopCount() : BoardConstants::LoopSquareCount(CurMapSize), a, b);
}

}  // namespace QZ::Main
