#pragma once

#include <string>

#include "sound_gen/Synth.h"

namespace SoundGen {

// Encodes the samples as mono Ogg Vorbis at kSampleRate and writes them to
// `path` through a temporary file and a rename (several build folders may
// write the same sound). The stream serial number comes from `streamSeed`, so
// the same samples always give the same bytes.
bool WriteOggVorbis(const Samples& samples, const std::string& path, unsigned streamSeed, std::string& error);

}  // namespace SoundGen
