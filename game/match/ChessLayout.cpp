#include "game/match/ChessLayout.h"

#include <cmath>

#include "game/match/BoardConstants.h"

namespace QZ::Main {

namespace {

Engine::Vector3 Uniform(float s) { return Engine::Vector3(s, s, s); }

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
  const float y = squarePosition.y + BoardConstants::OffsetYPos;
  Placement placement{Engine::Vector3(squarePosition.x, y, squarePosition.z), Uniform(kNormalScale), std::nullopt};
  if (count == 1) return placement;
  if (count == 2) {
    placement.position.x += j == 0 ? -0.1f : 0.1f;
    placement.scale = Uniform(kTwoScale);
  } else {
    const float m = static_cast<float>(j % 3);
    placement.position.x += 0.15f * (1.5f * m * m - 2.5f * m);
    placement.position.y += RowOffset(count, j);
    placement.scale = Uniform(kNineScale);
  }
  placement.sortingOrder =
      static_cast<int>(std::trunc(-(placement.position.y * static_cast<float>(BoardConstants::SortingOrderFactor))));
  return placement;
}

}  // namespace QZ::Main
