#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "art_gen/Canvas.h"

namespace ArtGen {

// One sprite: its name (the file name), size in pixels and how it is drawn.
// A pixelsPerUnit of 0 keeps the atlas's own; a border (left, bottom, right,
// top, in pixels) makes it a nine-slice sprite.
struct SpriteArt {
  std::string name;
  int width = 0;
  int height = 0;
  std::function<void(Canvas&)> draw;
  float pixelsPerUnit = 0;
  std::array<float, 4> border{};
};

// The sprites of one atlas and the sprite folder they go to
// ("Entity/Atlas/MapAtlas"), relative to the source root the packer reads.
struct AtlasArt {
  std::string folder;
  float pixelsPerUnit = 100;
  std::vector<SpriteArt> sprites;
};

// Draws every sprite into <root>/<folder>/<name>.png and writes the folder's
// sprites.json (pixels per unit) for the packer. Pictures left from an earlier
// run are removed first, so a renamed sprite does not linger in the atlas.
bool WriteAtlasArt(const AtlasArt& atlas, const std::filesystem::path& root, std::string& error);

}  // namespace ArtGen
