#pragma once

#include <optional>
#include <string>

#include "sound_gen/Synth.h"

namespace SoundGen {

// The samples of the music, interface and reward sounds (every SoundInfo
// row that is not a piece sound); none for a name without a recipe.
std::optional<Samples> MakeUiSound(const std::string& name);

}  // namespace SoundGen
