#include "game/match/AiScorer.h"

#include "engine/platform/Random.h"
#include "game/match/MatchRules.h"

namespace QZ::Main {

namespace {

bool OnLoop(const MatchChess& chess, int t) { return chess.StepNum >= 1 && chess.StepNum <= t; }

float KillScore(const MatchChess& victim) {
  return victim.IsSafe ? static_cast<float>(victim.StepNum) * 0.5f : static_cast<float>(victim.StepNum);
}

}  // namespace

int AiScorer::LandingSquare(const BoardTopology& board, const MatchChess& chess, int roll) {
  if (chess.InBase()) return board.StartIndex(chess.team);
  const int n = board.LoopCount();
  const int landing = chess.CurMapPosIndex + roll;
  return landing >= n ? landing - n : landing;
}

void AiScorer::Score(const Context& context, int roll, const std::vector<int>& candidates, int level) {
  std::vector<MatchChess>& pieces = context.pieces;
  const int t = context.board.T();
  const int n = context.board.LoopCount();
  const auto enemies = [&](auto&& visit) {
    for (MatchChess& e : pieces) {
      if (e.team != context.team) visit(e);
    }
  };
  for (int index : candidates) {
    MatchChess& c = pieces[static_cast<size_t>(index)];
    const int s = c.StepNum;
    const int i = c.CurMapPosIndex;
    const int landing = LandingSquare(context.board, c, roll);
    const bool intoHome = !context.collect && s + roll > t;
    // base, take-off
    c.MoveScore = static_cast<float>(roll);
    c.IsMoveOverRewardRoll = roll == 6;
    c.IsMoveOverBeSafe = false;
    if (roll == 6 && s == 0) c.MoveScore += kTakeOffScore;
    if (level >= 3) {
      // capture
      if (s >= 1 && (s + roll <= t || context.collect)) {
        enemies([&](MatchChess& e) {
          if (e.CurMapPosIndex == landing && !e.IsSafe) {
            c.IsMoveOverRewardRoll = true;
            c.MoveScore += KillScore(e);
          }
        });
      }
      // goal: a 6 onto the goal loses the six's extra roll
      if (!context.collect && s + roll == context.finishStepNum) c.IsMoveOverRewardRoll = roll != 6;
    }
    if (level >= 4) {
      // safety
      if (intoHome) {
        c.IsMoveOverBeSafe = true;
        c.MoveScore += kSafeScore;
      } else {
        bool beside = false;
        for (int other : candidates) {
          if (pieces[static_cast<size_t>(other)].CurMapPosIndex == landing) beside = true;
        }
        c.IsMoveOverBeSafe = context.board.IsStarPoint(landing) || beside;
        if (c.IsMoveOverBeSafe && !c.IsSafe) c.MoveScore += kSafeScore;
      }
      // chase
      enemies([&](MatchChess& e) {
        if (OnLoop(e, t) && MatchRules::Distance(n, landing, e.CurMapPosIndex) <= 6)
          c.MoveScore += static_cast<float>(e.StepNum) * kStepFactor;
      });
      // escape
      if (!c.IsSafe) {
        if (intoHome) {
          c.MoveScore += static_cast<float>(s) * kStepFactor;
        } else {
          enemies([&](MatchChess& e) {
            if (OnLoop(e, t) && MatchRules::Distance(n, e.CurMapPosIndex, i) < roll)
              c.MoveScore += static_cast<float>(s) * kStepFactor;
          });
        }
      }
    }
    if (level >= 5) {
      // risk
      if (!c.IsMoveOverBeSafe) {
        enemies([&](MatchChess& e) {
          if (!OnLoop(e, t) || MatchRules::Distance(n, e.CurMapPosIndex, landing) > 6) return;
          const bool threatenedNow = MatchRules::Distance(n, e.CurMapPosIndex, i) <= 6 && !c.IsSafe;
          if (!threatenedNow) c.MoveScore += static_cast<float>(s) * -kStepFactor;
        });
      }
      // leave safety
      if (c.IsSafe && !c.IsMoveOverBeSafe) c.MoveScore -= 1.0f;
    }
    if (level >= 3 && c.IsMoveOverRewardRoll) c.MoveScore += kRewardRollScore;
  }
}

int AiScorer::Choose(const std::vector<MatchChess>& pieces, const std::vector<int>& candidates) {
  if (candidates.empty()) return -1;
  int best = candidates.front();
  bool allEqual = true;
  for (size_t k = 1; k < candidates.size(); ++k) {
    const float score = pieces[static_cast<size_t>(candidates[k])].MoveScore;
    const float bestScore = pieces[static_cast<size_t>(best)].MoveScore;
    if (score > bestScore) {
      best = candidates[k];
      allEqual = false;
    } else if (score < bestScore) {
      allEqual = false;
    }
  }
  if (allEqual) return candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
  return best;
}

}  // namespace QZ::Main
