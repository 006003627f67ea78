#pragma once

#include "art_gen/AtlasArt.h"

namespace ArtGen {

// The level-up banner's pictures: a glowing star badge for the level
// number and a ribbon for the tip.
AtlasArt LevelUpAtlas();

}  // namespace ArtGen
