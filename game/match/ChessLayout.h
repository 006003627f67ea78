#pragma once

#include <optional>

#include "engine/math/Vector3.h"

namespace QZ::Main {

// Where a piece stands when several share one square.
class ChessLayout {
 public:
  struct Placement {
    Engine::Vector3 position;
    Engine::Vector3 scale;
    // Drawing order for pieces that share a square; a lone piece keeps its own.
    std::optional<int> sortingOrder;
  };

  // Placement of the piece at place `j` (0-based, in piece-list order) among
  // `count` pieces on a square at `squarePosition`; none above 16 pieces.
  // The scales are the match engine's ChessNormalSize, Chess2Size and Chess9Size.
  static std::optional<Placement> Place(int count, int j, const Engine::Vector3& squarePosition);
};

}  // namespace QZ::Main
