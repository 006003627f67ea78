/*
 * Changes a piece's record one step at a time, with the goal test kept apart in Arrive, to be
 * called once the last step is done.
 */
#include "game/match/ChessWalk.h"

#include "game/match/BoardConstants.h"
#include "game/match/ChessData.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

ChessWalk::Rules ChessWalk::Rules::For(GameMode mode, MapSize size) {
  return {mode == GameMode::Collect, BoardConstants::FinishStepNum(size), BoardConstants::LoopStepNum(size)};
}

int ChessWalk::Step(ChessData& data, int mapPointIndex, const Rules& rules) {
  const int left = data.CurMapPosIndex;
  data.StepNum += 1;
  // A lap restarts at 1, not 0: with loopStepNum 52, a piece on step 51 goes to 1.
  if (rules.collect && data.StepNum == rules.loopStepNum) {
    QZDebug::LogWarning("走完一圈，步数归1");
    data.StepNum = 1;
  }
  data.CurMapPosIndex = mapPointIndex;
  return left;
}

bool ChessWalk::Arrive(ChessData& data, const Rules& rules) {
  if (rules.collect || data.StepNum != rules.finishStepNum) return false;
  data.IsFinish = true;
  return true;
}

}  // namespace QZ::Main
