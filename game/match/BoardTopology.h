#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "game/match/ChessTeam.h"
#include "game/match/MapSize.h"

namespace QZ::Main {

// The squares of a board as the rules see them: the loop 0 … T, then the four
// home columns of D squares each (Blue, Red, Green, Yellow), the start square
// of every team and which squares are safe stars. It is read from the shown
// board (its squares' star flags) or, for headless play, built from the
// board constants.
class BoardTopology {
 public:
  // `starFlags` holds one flag per square index (T + 4D + 1 entries).
  BoardTopology(MapSize size, std::vector<bool> starFlags);
  // The shipped layout: stars on every start square, eight squares after it
  // on the normal board, and on every home-column square.
  static BoardTopology Standard(MapSize size);

  MapSize Size() const { return size_; }
  int LoopCount() const { return t_ + 1; }  // n
  int T() const { return t_; }
  int D() const { return d_; }
  int SquareCount() const { return static_cast<int>(stars_.size()); }
  bool HasSquare(int index) const { return index >= 0 && index < SquareCount(); }
  bool IsStarPoint(int index) const { return HasSquare(index) && stars_[static_cast<std::size_t>(index)]; }
  // The team's start square; -1 for a value that is no team.
  int StartIndex(ChessTeam team) const;
  static int StartIndex(MapSize size, ChessTeam team);
  // The team's home column in walking order; empty for a value that is no team.
  const std::vector<int>& HomeColumn(ChessTeam team) const;

 private:
  MapSize size_;
  int t_;
  int d_;
  std::vector<bool> stars_;
  std::array<std::vector<int>, 4> homeColumns_;
};

}  // namespace QZ::Main
