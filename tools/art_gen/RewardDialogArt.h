#pragma once

#include <vector>

#include "art_gen/AtlasArt.h"

namespace ArtGen {

// The icons of props and of task and achievement kinds, added to the common
// icon atlas.
void AddRewardIcons(std::vector<AtlasArt>& atlases);

// The tutorial overlay's finger and frame and the reward dialogs' light,
// advert mark and progress bar.
AtlasArt LobbyDialogAtlas();

}  // namespace ArtGen
