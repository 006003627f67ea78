/*
 * Spreads the pieces of one square: two go side by side, more fill rows of three, and the final
 * height decides the drawing order.
 */
#include "game/match/ChessLayout.h"

#include <cmath>

#include "game/match/GameManager.h"

namespace QZ::Main {

namespace {

// Height offset of row j among `count` pieces (three per row).
float RowOffset(int count, int j) {
  if (count <= 3) return 0.0f;
  if (count <= 6) return j < 3 ? 0.0f : -0.2f;
  if (count <= 9) return j <= 2 ? 0.1f : (j <= 5 ? -0.1f : -0.3f);
  return j <= 2 ? 0.2f : (j <= 8 ? -0.2f : -0.4f);
}

}  // namespace

std::optional<ChessLayout::Placement> ChessLayout::Place(int count, int j, const Engine::Vector3& squarePosition) {
  if (count < 1 || count > 16) return std::nullopt;
  const float y = squarePosition.y + GameManager::OffsetYPos;
  Placement placement{Engine::Vector3(squarePosition.x, y, squarePosition.z), GameManager::ChessNormalSize,
                      std::nullopt};
  if (count == 1) return placement;
  if (count == 2) {
    placement.position.x += j == 0 ? -0.1f : 0.1f;
    placement.scale = GameManager::Chess2Size;
  } else {
    const float m = static_cast<float>(j % 3);
    // The quadratic maps places 0, 1 and 2 of a row to offsets 0, -0.15 and 0.15: centre, left,
    // right.
    placement.position.x += 0.15f * (1.5f * m * m - 2.5f * m);
    placement.position.y += RowOffset(count, j);
    placement.scale = GameManager::Chess9Size;
  }
  // Taken after the row offset, so that the order reflects the piece's row and not just its
  // square.
  placement.sortingOrder =
      static_cast<int>(std::trunc(-(placement.position.y * static_cast<float>(GameManager::SortingOrderFactor))));
  return placement;
}

}  // namespace QZ::Main
