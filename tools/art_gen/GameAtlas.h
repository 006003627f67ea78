#pragma once

#include "art_gen/AtlasArt.h"

namespace ArtGen {

// The match screens' pictures: dice faces and roll frames, the lucky dice,
// emoji, buttons, panels, the turn ring, the hand, the pot and the
// multiplier strip.
AtlasArt GameAtlas();

}  // namespace ArtGen
