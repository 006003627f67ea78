#pragma once

#include <string>

#include "game/match/ChessTeam.h"

namespace QZ::Main {

// The rules' view of one piece of the running match: where it stands, how
// far it walked, and the computer's scores for the current roll.
struct MatchChess {
  int id = 0;  // 1, 2, ... in creation order
  ChessTeam team = ChessTeam::Blue;
  // 0 in base, 1 on the start square, +1 per square walked.
  int StepNum = 0;
  int CurMapPosIndex = -1;  // -1 in base
  bool IsSafe = false;
  bool IsFinish = false;
  // Capture hints of the player's turn: the die value that would capture with this piece.
  int BeKillRollNum1 = 0;
  int BeKillRollNum2 = 0;
  float MoveScore = 0.0f;
  bool IsMoveOverRewardRoll = false;
  bool IsMoveOverBeSafe = false;

  void ReSetChessData(int stepNum, int curMapPosIndex, bool isFinish, bool isSafe) {
    StepNum = stepNum;
    CurMapPosIndex = curMapPosIndex;
    IsFinish = isFinish;
    IsSafe = isSafe;
  }
  bool InBase() const { return StepNum == 0; }
  // The piece's name in the match's log lines.
  std::string Name() const { return "Chess" + std::to_string(id); }
};

}  // namespace QZ::Main
