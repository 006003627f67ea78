#include "game/match/MatchRules.h"

#include <algorithm>
#include <map>

namespace QZ::Main {

int MatchRules::Distance(int n, int a, int b) {
  if (a < 0 || b < 0 || a > n) return kNoDistance;
  const int d = b - a;
  return d > 0 ? d : d + n;
}

std::vector<int> MatchRules::Candidates(const std::vector<MatchChess>& pieces, ChessTeam team, int die, bool collect,
                                        int finishStepNum) {
  std::vector<int> result;
  if (die == 0) return result;
  if (die == 6) {
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (pieces[i].team == team && pieces[i].InBase()) result.push_back(static_cast<int>(i));
    }
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    const MatchChess& chess = pieces[i];
    if (chess.team != team || chess.InBase()) continue;
    if (collect || (die >= 1 && chess.StepNum + die <= finishStepNum)) result.push_back(static_cast<int>(i));
  }
  return result;
}

std::vector<int> MatchRules::PathByRoll(const BoardTopology& board, const MatchChess& chess, int roll, bool collect) {
  const int t = board.T();
  const int n = board.LoopCount();
  int loopSteps = roll;
  int homeSteps = 0;
  if (!(chess.StepNum + roll <= t || collect)) {
    loopSteps = t - chess.StepNum;
    homeSteps = roll - std::max(loopSteps, 0);
  }
  std::vector<int> path;
  int i = chess.CurMapPosIndex;
  for (int k = 0; k < loopSteps; ++k) {
    i = i + 1 < n ? i + 1 : 0;
    path.push_back(i);
  }
  for (int square : board.HomeColumn(chess.team)) {
    if (homeSteps <= 0) break;
    if (square > chess.CurMapPosIndex) {
      path.push_back(square);
      --homeSteps;
    }
  }
  return path;
}

void MatchRules::Step(MatchChess& chess, int squareIndex, bool collect, int loopStepNum) {
  chess.StepNum += 1;
  if (collect && chess.StepNum == loopStepNum) chess.StepNum = 1;
  chess.CurMapPosIndex = squareIndex;
}

void MatchRules::RefreshTeamSafety(const BoardTopology& board, std::vector<MatchChess>& pieces, ChessTeam team) {
  for (MatchChess& chess : pieces) {
    if (chess.team == team) chess.IsSafe = false;
  }
  for (MatchChess& chess : pieces) {
    if (chess.team != team || chess.InBase()) continue;
    if (board.IsStarPoint(chess.CurMapPosIndex)) {
      chess.IsSafe = true;
      continue;
    }
    for (MatchChess& other : pieces) {
      if (other.team == team && other.id != chess.id && !other.InBase() &&
          other.CurMapPosIndex == chess.CurMapPosIndex) {
        chess.IsSafe = true;
        other.IsSafe = true;
      }
    }
  }
}

void MatchRules::InitSafeAndFinish(const BoardTopology& board, std::vector<MatchChess>& pieces, int finishStepNum) {
  for (MatchChess& chess : pieces) {
    chess.IsSafe = false;
    chess.IsFinish = chess.StepNum == finishStepNum;
    if (!board.HasSquare(chess.CurMapPosIndex)) continue;
    if (board.IsStarPoint(chess.CurMapPosIndex)) {
      chess.IsSafe = true;
      continue;
    }
    chess.IsSafe = std::any_of(pieces.begin(), pieces.end(), [&](const MatchChess& other) {
      return other.id != chess.id && other.CurMapPosIndex == chess.CurMapPosIndex;
    });
  }
}

std::vector<int> MatchRules::CaptureVictims(const BoardTopology& board, const std::vector<MatchChess>& pieces,
                                            int mover) {
  std::vector<int> victims;
  const MatchChess& moved = pieces[static_cast<size_t>(mover)];
  if (moved.CurMapPosIndex < 0 || board.IsStarPoint(moved.CurMapPosIndex)) return victims;
  std::map<ChessTeam, int> perTeam;
  for (const MatchChess& chess : pieces) {
    if (chess.team != moved.team && chess.CurMapPosIndex == moved.CurMapPosIndex) ++perTeam[chess.team];
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    const MatchChess& chess = pieces[i];
    if (chess.team != moved.team && chess.CurMapPosIndex == moved.CurMapPosIndex && perTeam[chess.team] == 1) {
      victims.push_back(static_cast<int>(i));
    }
  }
  return victims;
}

int MatchRules::NearestEndDistance(const std::vector<MatchChess>& pieces, ChessTeam team, int finishStepNum) {
  int best = kNoDistance;
  for (const MatchChess& chess : pieces) {
    if (chess.team == team && chess.StepNum < finishStepNum) best = std::min(best, finishStepNum - chess.StepNum);
  }
  return best;
}

}  // namespace QZ::Main
