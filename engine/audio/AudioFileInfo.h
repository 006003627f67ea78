#pragma once

#include <optional>
#include <string>

namespace Engine {

// The length in seconds of a WAV (PCM) or Ogg Vorbis file, read from its
// headers without decoding. nullopt when the file is missing or unreadable.
std::optional<double> ReadAudioLength(const std::string& path);

}  // namespace Engine
