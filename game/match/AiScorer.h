#pragma once

#include <vector>

#include "game/match/BoardTopology.h"
#include "game/match/MatchChess.h"

namespace QZ::Main {

// The computer players' move scores: the terms a level allows, applied in
// their fixed order to every candidate of one die, and the choice among them.
class AiScorer {
 public:
  static constexpr float kTakeOffScore = 10.0f;
  static constexpr float kSafeScore = 1.0f;
  static constexpr float kRewardRollScore = 3.5f;
  static constexpr float kStepFactor = 0.16666667f;

  struct Context {
    const BoardTopology& board;
    std::vector<MatchChess>& pieces;
    ChessTeam team;  // the side whose candidates these are
    bool collect = false;
    int finishStepNum = 0;
  };

  // Writes MoveScore, IsMoveOverRewardRoll and IsMoveOverBeSafe of every candidate.
  static void Score(const Context& context, int roll, const std::vector<int>& candidates, int level);

  // The candidate with the strictly highest score (ties keep the earlier one);
  // one drawn at random when all scores are equal. -1 for an empty list.
  static int Choose(const std::vector<MatchChess>& pieces, const std::vector<int>& candidates);

  // The loop square the candidate lands on with `roll`; a take-off lands on
  // its start square.
  static int LandingSquare(const BoardTopology& board, const MatchChess& chess, int roll);
};

}  // namespace QZ::Main
