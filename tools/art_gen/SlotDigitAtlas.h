#pragma once

#include "art_gen/AtlasArt.h"

namespace ArtGen {

// The slot bonus reels' digit strip: the digits 9, 0, 1 ... 8 from top to
// bottom, one tenth of the strip each, so that a texture offset of 0.1 × k
// from the bottom shows 8 - k (and 0.9 shows 9). The strip is the atlas's
// only sprite and fills its page but for the packer's 2-pixel border.
AtlasArt SlotDigitAtlas();

}  // namespace ArtGen
