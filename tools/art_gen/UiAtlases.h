#pragma once

#include <vector>

#include "art_gen/AtlasArt.h"

namespace ArtGen {

// The nine common UI atlases under "UI/Common/Atlas/": buttons, panels,
// country flags, head pictures, currency icons, the lobby's main pictures,
// small marks, slot symbols and the dice table.
std::vector<AtlasArt> UiAtlases();

}  // namespace ArtGen
