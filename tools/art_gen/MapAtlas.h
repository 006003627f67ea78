#pragma once

#include "art_gen/AtlasArt.h"

namespace ArtGen {

// The board sprites: squares, goals, bases, slots, stars, arrows, markers,
// pick-ups and the background ("Entity/Atlas/MapAtlas").
AtlasArt MapAtlas();

}  // namespace ArtGen
