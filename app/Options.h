#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace App {

// What the command line asked of this run of the game.
struct Options {
  bool headless = false;
  std::optional<int> frames;           // stop after this many frames
  std::optional<std::string> dataDir;  // persistent data folder
  std::optional<uint32_t> seed;        // seed of the engine's random generator
  std::optional<std::string> screenshot;  // PNG file for the last frame
  bool editor = true;                  // desktop host: platform calls answered locally
  bool help = false;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line was understood
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace App
