#pragma once

#include <optional>
#include <string>

namespace Engine {

struct PngSize {
  int width = 0;
  int height = 0;
};

// Reads a PNG file's size from its header without decoding the pixels.
// nullopt when the file is missing or not a PNG.
std::optional<PngSize> ReadPngSize(const std::string& path);

}  // namespace Engine
