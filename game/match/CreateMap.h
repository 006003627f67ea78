#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/template/TemplateJson.h"
#include "game/match/MapSize.h"

namespace QZ::Main {

// Builds the two board templates, "Map/Map" (15 x 15 cells, 76 squares) and
// "Map/MinMap" (9 x 9 cells, 40 squares), from the coordinate tables of the
// squares, the team bases and the background. The build writes them to
// content/Entity/Map/ (tools/board_build); the board entity reads exactly
// the nodes, names and components made here.
class CreateMap {
 public:
  // Edge length of one cell in world units.
  static constexpr float mapSize = 0.8f;
  static constexpr const char* Atlas = "MapAtlas";

  // The square of one index as the tables place and dress it.
  struct Square {
    Engine::Vector2 cell;                    // position in cells, board centre (0, 0)
    std::optional<float> killPathRotation;   // degrees about z; none on home columns
    std::string sprite;                      // cell sprite name
    bool isStar = false;                     // IsStarPoint (stars and home columns)
    std::optional<std::string> starSprite;   // the shown star, if any
    std::optional<float> arrowRotation;      // shown entry arrow: its rotation
    std::string arrowColor;                  // HTML colour text of the arrow
  };

  static std::vector<Square> Squares(MapSize size);
  // Base t in cells (Blue 0 bottom left, Red 1 top left, Green 2 top right, Yellow 3 bottom right).
  static Engine::Vector2 BaseCell(MapSize size, int team);

  static Engine::TemplateJson CreateNormalMap() { return Create(MapSize::Normal); }
  static Engine::TemplateJson CreateMinMap() { return Create(MapSize::Min); }
  static Engine::TemplateJson Create(MapSize size);
};

}  // namespace QZ::Main
