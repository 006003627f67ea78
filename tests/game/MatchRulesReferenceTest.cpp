/*
 * Checks the match rules against slow, direct versions of the same rules on 300 random boards.
 * CrowdedBoard makes a board, the Reference functions work out the expected candidates, victims
 * and safety flags, and the lists are compared element by element, so order counts as well as
 * content. Safety comes last in a round because RefreshTeamSafety changes the board in place.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "game/match/BoardTopology.h"
#include "game/match/MatchRules.h"

namespace {

using namespace QZ::Main;

// Plain double loops over every pair of pieces: what the rules must agree with.
std::vector<bool> ReferenceSafety(const BoardTopology& board, const std::vector<MatchChess>& pieces, ChessTeam team) {
  std::vector<bool> safe;
  for (const MatchChess& chess : pieces) {
    // Pieces of other sides keep the flag they came with, so a refresh that touched them would
    // show up as a difference.
    bool isSafe = chess.IsSafe;
    if (chess.team == team) {
      isSafe = false;
      if (!chess.InBase()) {
        isSafe = board.IsStarPoint(chess.CurMapPosIndex);
        for (const MatchChess& other : pieces) {
          isSafe = isSafe || (other.team == team && other.id != chess.id && !other.InBase() &&
                              other.CurMapPosIndex == chess.CurMapPosIndex);
        }
      }
    }
    safe.push_back(isSafe);
  }
  return safe;
}

std::vector<int> ReferenceVictims(const BoardTopology& board, const std::vector<MatchChess>& pieces, int mover) {
  const MatchChess& moved = pieces[static_cast<size_t>(mover)];
  std::vector<int> victims;
  if (moved.CurMapPosIndex < 0 || board.IsStarPoint(moved.CurMapPosIndex)) return victims;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const MatchChess& chess = pieces[i];
    if (chess.team == moved.team || chess.CurMapPosIndex != moved.CurMapPosIndex) continue;
    int sameSide = 0;
    for (const MatchChess& other : pieces) {
      // The count includes the piece itself, so 1 means it stands alone for its side. Two lone
      // pieces of different sides are both victims, while a pair of one side is spared.
      sameSide += other.team == chess.team && other.CurMapPosIndex == chess.CurMapPosIndex ? 1 : 0;
    }
    if (sameSide == 1) victims.push_back(static_cast<int>(i));
  }
  return victims;
}

std::vector<int> ReferenceCandidates(const std::vector<MatchChess>& pieces, ChessTeam team, int die, int finish) {
  std::vector<int> result;
  // Without this exit a die of 0 would offer every piece of the side that is out of base and not
  // past the finish.
  if (die == 0) return result;
  for (size_t i = 0; die == 6 && i < pieces.size(); ++i) {
    if (pieces[i].team == team && pieces[i].InBase()) result.push_back(static_cast<int>(i));
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    const MatchChess& c = pieces[i];
    if (c.team == team && !c.InBase() && c.StepNum + die <= finish) result.push_back(static_cast<int>(i));
  }
  return result;
}

// Sixteen pieces crowded onto a few squares (so that blocks, pairs and
// lone pieces all occur), some in base, with stale safety flags.
std::vector<MatchChess> CrowdedBoard(std::mt19937& rng) {
  std::uniform_int_distribution<int> square(0, 9);
  std::uniform_int_distribution<int> coin(0, 3);
  std::vector<MatchChess> pieces;
  for (int team = 0; team < 4; ++team) {
    for (int k = 0; k < 4; ++k) {
      MatchChess chess;
      chess.id = static_cast<int>(pieces.size()) + 1;
      chess.team = static_cast<ChessTeam>(team);
      const bool inBase = coin(rng) == 0;
      chess.StepNum = inBase ? 0 : 1 + square(rng) * 5;
      chess.CurMapPosIndex = inBase ? -1 : square(rng) * 4;  // 0, 4, 8, ...: star and plain squares
      chess.IsSafe = coin(rng) == 0;
      pieces.push_back(chess);
    }
  }
  // Shuffling breaks the link between id and index (id 1 need not be at index 0), so a rule that
  // mixed the two up would give wrong answers.
  std::shuffle(pieces.begin(), pieces.end(), rng);
  return pieces;
}

TEST(MatchRulesReference, SafetyCapturesAndCandidatesAgreeWithPlainLoopsOnCrowdedBoards) {
  const BoardTopology board = BoardTopology::Standard(MapSize::Normal);
  std::mt19937 rng(515);
  std::vector<int> kept;  // one list reused by the filling forms throughout
  for (int round = 0; round < 300; ++round) {
    std::vector<MatchChess> pieces = CrowdedBoard(rng);
    // Cycles of 4 and 7 share no factor, so all 28 pairs of side and die come round within 28
    // rounds, die 0 included.
    const ChessTeam team = static_cast<ChessTeam>(round % 4);
    const int die = round % 7;

    MatchRules::Candidates(pieces, team, die, false, 40, kept);
    EXPECT_EQ(kept, ReferenceCandidates(pieces, team, die, 40)) << "round " << round;

    for (int mover = 0; mover < static_cast<int>(pieces.size()); mover += 5) {
      MatchRules::CaptureVictims(board, pieces, mover, kept);
      EXPECT_EQ(kept, ReferenceVictims(board, pieces, mover)) << "round " << round << ", mover " << mover;
    }

    // The expected flags must be taken before the refresh, which overwrites the flags they are
    // built from.
    const std::vector<bool> expected = ReferenceSafety(board, pieces, team);
    MatchRules::RefreshTeamSafety(board, pieces, team);
    std::vector<bool> actual;
    for (const MatchChess& chess : pieces) actual.push_back(chess.IsSafe);
    EXPECT_EQ(actual, expected) << "round " << round;
  }
}

}  // namespace
