#include "game/match/MatchRules.h"

#include <algorithm>

namespace QZ::Main {

int MatchRules::Distance(int n, int a, int b) {
  if (a < 0 || b < 0 || a > n) return kNoDistance;
  const int d = b - a;
  return d > 0 ? d : d + n;
}

std::vector<int> MatchRules::Candidates(const std::vector<MatchChess>& pieces, ChessTeam team, int die, bool collect,
                                        int finishStepNum) {
  std::vector<int> result;
  Candidates(pieces, team, die, collect, finishStepNum, result);
  return result;
}

void MatchRules::Candidates(const std::vector<MatchChess>& pieces, ChessTeam team, int die, bool collect,
                            int finishStepNum, std::vector<int>& result) {
  result.clear();
  if (die == 0) return;
  // The side's own pieces are picked by a branch (sides keep their places
  // in the list, so it is guessed right); among them every index is written
  // and kept only when it qualifies, with no branch on the piece's state,
  // which a predictor cannot guess.
  result.resize(die == 6 ? 2 * pieces.size() : pieces.size());
  size_t kept = 0;
  if (die == 6) {
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (pieces[i].team != team) continue;
      result[kept] = static_cast<int>(i);
      kept += static_cast<size_t>(pieces[i].InBase());
    }
  }
  const int furthestStart = collect ? 2147483647 : finishStepNum - die;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const MatchChess& chess = pieces[i];
    if (chess.team != team) continue;
    result[kept] = static_cast<int>(i);
    kept += static_cast<size_t>(!chess.InBase() & (die >= 1 || collect) & (chess.StepNum <= furthestStart));
  }
  result.resize(kept);
}

std::vector<int> MatchRules::PathByRoll(const BoardTopology& board, const MatchChess& chess, int roll, bool collect) {
  std::vector<int> path;
  PathByRoll(board, chess, roll, collect, path);
  return path;
}

void MatchRules::PathByRoll(const BoardTopology& board, const MatchChess& chess, int roll, bool collect,
                            std::vector<int>& path) {
  path.clear();
  const int t = board.T();
  const int n = board.LoopCount();
  int loopSteps = roll;
  int homeSteps = 0;
  if (!(chess.StepNum + roll <= t || collect)) {
    loopSteps = t - chess.StepNum;
    homeSteps = roll - std::max(loopSteps, 0);
  }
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
}

void MatchRules::Step(MatchChess& chess, int squareIndex, bool collect, int loopStepNum) {
  chess.StepNum += 1;
  if (collect && chess.StepNum == loopStepNum) chess.StepNum = 1;
  chess.CurMapPosIndex = squareIndex;
}

void MatchRules::RefreshTeamSafety(const BoardTopology& board, std::vector<MatchChess>& pieces, ChessTeam team) {
  // The side's pieces on the board, in a list kept from call to call (each
  // of the side's pieces written, kept only when on the board: no branch on
  // its state): a side has a handful, so pairs are looked for among them only.
  thread_local std::vector<MatchChess*> onBoard;
  onBoard.resize(pieces.size());
  size_t kept = 0;
  for (MatchChess& chess : pieces) {
    if (chess.team != team) continue;
    chess.IsSafe = false;
    onBoard[kept] = &chess;
    kept += static_cast<size_t>(!chess.InBase());
  }
  for (size_t i = 0; i < kept; ++i) {
    MatchChess& chess = *onBoard[i];
    chess.IsSafe = chess.IsSafe | board.IsStarPoint(chess.CurMapPosIndex);
    for (size_t j = i + 1; j < kept; ++j) {
      MatchChess& other = *onBoard[j];
      if (other.id != chess.id && other.CurMapPosIndex == chess.CurMapPosIndex) {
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
  CaptureVictims(board, pieces, mover, victims);
  return victims;
}

void MatchRules::CaptureVictims(const BoardTopology& board, const std::vector<MatchChess>& pieces, int mover,
                                std::vector<int>& victims) {
  victims.clear();
  const MatchChess& moved = pieces[static_cast<size_t>(mover)];
  const int square = moved.CurMapPosIndex;
  if (square < 0 || board.IsStarPoint(square)) return;
  const auto enemyHere = [&](const MatchChess& chess) { return chess.CurMapPosIndex == square && chess.team != moved.team; };
  for (size_t i = 0; i < pieces.size(); ++i) {
    const MatchChess& chess = pieces[i];
    if (chess.CurMapPosIndex != square || chess.team == moved.team) continue;
    // Captured only when it stands there alone of its side (rarely more than one piece to look at).
    const bool alone = std::none_of(pieces.begin(), pieces.end(), [&](const MatchChess& other) {
      return &other != &chess && other.team == chess.team && enemyHere(other);
    });
    if (alone) victims.push_back(static_cast<int>(i));
  }
}

int MatchRules::NearestEndDistance(const std::vector<MatchChess>& pieces, ChessTeam team, int finishStepNum) {
  int best = kNoDistance;
  for (const MatchChess& chess : pieces) {
    if (chess.team == team && chess.StepNum < finishStepNum) best = std::min(best, finishStepNum - chess.StepNum);
  }
  return best;
}

}  // namespace QZ::Main
