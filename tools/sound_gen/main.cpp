// sound_gen <output folder> <sound name>...
//
// Synthesises each named sound and writes "<name>.ogg" to the output folder
// (the game's sound asset path, content/Sounds/). An unknown name is an
// error, so the build's list and the recipes cannot drift apart.
#include <filesystem>
#include <iostream>
#include <string>

#include "sound_gen/OggWriter.h"
#include "sound_gen/Sounds.h"

namespace {

// A stable per-name stream serial number (FNV-1a).
unsigned StreamSeed(const std::string& name) {
  unsigned hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return hash;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: sound_gen <output folder> <sound name>...\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  for (int i = 2; i < argc; ++i) {
    const std::string name = argv[i];
    const auto samples = SoundGen::MakeSound(name);
    if (!samples) {
      std::cerr << "sound_gen: no recipe for sound '" << name << "'\n";
      return 1;
    }
    std::string error;
    if (!SoundGen::WriteOggVorbis(*samples, (folder / (name + ".ogg")).string(), StreamSeed(name), error)) {
      std::cerr << "sound_gen: " << name << ": " << error << "\n";
      return 1;
    }
  }
  return 0;
}
