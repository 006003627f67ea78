#pragma once

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/world/ParticleSystem.h"
#include "game/match/ChessTeam.h"
#include "runtime/entity/VQXEntityData.h"

namespace QZ::Main {

// The record of one piece: its side and where it stands on the way from its
// base (StepNum 0, square -1) over the loop and its home column to the goal.
class ChessData : public VQXEntityData {
 public:
  ChessData() = default;

  ChessTeam team = ChessTeam::Blue;
  // Squares walked: 0 in base, 1 on the start square, +1 per square.
  int StepNum = 0;
  // MapPointIndex of the square it stands on; -1 in base.
  int CurMapPosIndex = -1;
  bool IsSafe = false;
  bool IsFinish = false;
  // The capture-warning marker over the piece and the shield effect.
  Engine::Ref<Engine::GameObject> BeKilled;
  Engine::Ref<Engine::ParticleSystem> ShieldEff;
  // During the player's turn: the die values with which this piece would capture.
  int BeKillRollNum1 = 0;
  int BeKillRollNum2 = 0;
  // Computer move scoring.
  float MoveScore = 0.0f;
  bool IsMoveOverRewardRoll = false;
  bool IsMoveOverBeSafe = false;

  void ReSetChessData(int stepNum, int curMapPosIndex, bool isFinish, bool isSafe) {
    StepNum = stepNum;
    CurMapPosIndex = curMapPosIndex;
    IsFinish = isFinish;
    IsSafe = isSafe;
  }
  // Takes the next generated entity id.
  ChessData& Fill(int typeId);
};

}  // namespace QZ::Main
