#pragma once

#include "game/match/GameMode.h"
#include "game/match/MapSize.h"

namespace QZ::Main {

class ChessData;

// The bookkeeping of a piece's walk, apart from its animation: what one step
// and the arrival do to the record.
class ChessWalk {
 public:
  struct Rules {
    bool collect = false;  // Collect mode: laps instead of a goal
    int finishStepNum = 0;
    int loopStepNum = 0;
    static Rules For(GameMode mode, MapSize size);
  };

  // One step onto the square `mapPointIndex`: StepNum + 1 (back to 1 when a
  // Collect lap is complete) and the piece's square. Returns the index of
  // the square it left (-1 from the base).
  static int Step(ChessData& data, int mapPointIndex, const Rules& rules);
  // After the last step: outside Collect mode a piece at the goal is
  // finished (IsFinish set); returns whether it finished now.
  static bool Arrive(ChessData& data, const Rules& rules);
};

}  // namespace QZ::Main
