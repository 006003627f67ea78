#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/match/ChessTeam.h"
#include "game/match/MapSize.h"

namespace QZ::Main {

class MapData;

// The squares of a board as the rules see them: the loop 0 … T, then the four
// home columns of D squares each (Blue, Red, Green, Yellow), the start square
// of every team and which squares are safe stars, read from the shown board
// or from the tables its template is built from.
class BoardTopology {
 public:
  // `starFlags` holds one flag per square index (T + 4D + 1 entries).
  BoardTopology(MapSize size, std::vector<bool> starFlags);
  // The layout the board templates are built from (CreateMap), for a match
  // played without a shown board.
  static BoardTopology Standard(MapSize size);
  // The squares of a shown board: star flags by square index.
  static BoardTopology FromMapData(MapSize size, const MapData& map);

  MapSize Size() const { return size_; }
  int LoopCount() const { return t_ + 1; }  // n
  int T() const { return t_; }
  int D() const { return d_; }
  int SquareCount() const { return static_cast<int>(stars_.size()); }
  bool HasSquare(int index) const { return index >= 0 && index < SquareCount(); }
  bool IsStarPoint(int index) const { return HasSquare(index) && stars_[static_cast<std::size_t>(index)] != 0; }
  // The team's start square; -1 for a value that is no team.
  int StartIndex(ChessTeam team) const;
  static int StartIndex(MapSize size, ChessTeam team);
  // The team's home column in walking order; empty for a value that is no team.
  const std::vector<int>& HomeColumn(ChessTeam team) const;

 private:
  MapSize size_;
  int t_;
  int d_;
  std::vector<uint8_t> stars_;  // bytes, not bits: read on every move
  std::array<std::vector<int>, 4> homeColumns_;
};

}  // namespace QZ::Main
