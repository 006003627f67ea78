#pragma once

#include "art_gen/AtlasArt.h"

namespace ArtGen {

// The piece sprites: the four team skins, the selection ring, the capture
// marker and the shield bubble ("Entity/Atlas/ChessAtlas").
AtlasArt ChessAtlas();

}  // namespace ArtGen
