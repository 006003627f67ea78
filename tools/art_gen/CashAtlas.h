#pragma once

#include <vector>

#include "art_gen/AtlasArt.h"

namespace ArtGen {

// The cash-out screens' pictures (fast-withdrawal wheel, chips, tier cards,
// progress bars, input boxes) and the lobby rewards' (floating bubble,
// sign-in day cells).
std::vector<AtlasArt> CashAtlases();

}  // namespace ArtGen
