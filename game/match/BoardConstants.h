#pragma once

#include "engine/math/Vector3.h"
#include "game/match/MapSize.h"

namespace QZ::Main {

// Numbers of the two boards, shared by the board template, the board entity
// and the match engine. The pieces' sizes and times are the engine's
// (GameManager).
struct BoardConstants {
  // Loop squares walked before the home column: the last loop index (T).
  static constexpr int TurnToDestinationStepNum(MapSize size) { return size == MapSize::Normal ? 51 : 27; }
  // Squares of a home column (D).
  static constexpr int DestinationStepNum(MapSize size) { return size == MapSize::Normal ? 6 : 3; }
  // StepNum at the goal: T + D.
  static constexpr int FinishStepNum(MapSize size) { return size == MapSize::Normal ? 57 : 30; }
  // StepNum that starts a new lap in Collect mode: T + 2.
  static constexpr int LoopStepNum(MapSize size) { return size == MapSize::Normal ? 53 : 29; }
  // Squares in the template: T + 4D + 1.
  static constexpr int SquareCount(MapSize size) {
    return TurnToDestinationStepNum(size) + 4 * DestinationStepNum(size) + 1;
  }
  // Loop squares: T + 1.
  static constexpr int LoopSquareCount(MapSize size) { return TurnToDestinationStepNum(size) + 1; }

  // Board root scale of the normal board (the small board adds 5/3).
  static constexpr float MapScale = 0.841f;
  // Where the match engine puts the board.
  static Engine::Vector3 MapPosition() { return Engine::Vector3(0.0f, 1.2f, 0.0f); }
};

}  // namespace QZ::Main
