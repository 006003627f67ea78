#pragma once

#include <optional>
#include <string>

#include "sound_gen/Synth.h"

namespace SoundGen {

// The samples of the sound with this asset name ("piece_step"); none for a
// name without a recipe.
std::optional<Samples> MakeSound(const std::string& name);

}  // namespace SoundGen
