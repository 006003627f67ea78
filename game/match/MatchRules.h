#pragma once

#include <vector>

#include "game/match/BoardTopology.h"
#include "game/match/MatchChess.h"

namespace QZ::Main {

// The rules of moving pieces, free of any presentation: legal moves, paths,
// the bookkeeping of one step, safety and captures. Pieces are addressed by
// their place in the match's piece list. Each list-making rule also comes in
// a form that fills a list the caller keeps (cleared first), which allocates
// nothing once that list has grown.
class MatchRules {
 public:
  static constexpr int kNoDistance = 2147483647;

  // Squares walked forward along the loop of n squares from a to b; n for the same square.
  static int Distance(int n, int a, int b);

  // The pieces of `team` that may move with `die`: base pieces first (only
  // with a 6), then board pieces that do not overshoot the goal (any in Collect).
  static std::vector<int> Candidates(const std::vector<MatchChess>& pieces, ChessTeam team, int die, bool collect,
                                     int finishStepNum);
  static void Candidates(const std::vector<MatchChess>& pieces, ChessTeam team, int die, bool collect,
                         int finishStepNum, std::vector<int>& out);

  // The squares the piece walks with `roll`, in order (not for a take-off).
  static std::vector<int> PathByRoll(const BoardTopology& board, const MatchChess& chess, int roll, bool collect);
  static void PathByRoll(const BoardTopology& board, const MatchChess& chess, int roll, bool collect,
                         std::vector<int>& out);

  // One square walked: StepNum + 1 (a Collect lap starts over at 1) and the new square.
  static void Step(MatchChess& chess, int squareIndex, bool collect, int loopStepNum);

  // Safety of the moving side after its move: safe on a star square or beside another own piece.
  static void RefreshTeamSafety(const BoardTopology& board, std::vector<MatchChess>& pieces, ChessTeam team);

  // Safety and finish flags of pieces placed anywhere at match start: a star
  // square, or any other piece on the same square, makes a piece safe.
  static void InitSafeAndFinish(const BoardTopology& board, std::vector<MatchChess>& pieces, int finishStepNum);

  // The enemy pieces that the piece at `mover` captures where it stands: on
  // a square that is no star, every enemy whose side has exactly one piece there.
  static std::vector<int> CaptureVictims(const BoardTopology& board, const std::vector<MatchChess>& pieces, int mover);
  static void CaptureVictims(const BoardTopology& board, const std::vector<MatchChess>& pieces, int mover,
                             std::vector<int>& out);

  // The smallest distance to the goal among the team's unfinished pieces; kNoDistance when none.
  static int NearestEndDistance(const std::vector<MatchChess>& pieces, ChessTeam team, int finishStepNum);
};

}  // namespace QZ::Main
