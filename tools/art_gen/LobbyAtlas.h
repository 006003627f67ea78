#pragma once

#include "art_gen/AtlasArt.h"

namespace ArtGen {

// The lobby's side games: the lucky wheel's disc, rim lights, pointer and
// hammer, and the treasure box closed and open.
AtlasArt LobbyAtlas();

}  // namespace ArtGen
