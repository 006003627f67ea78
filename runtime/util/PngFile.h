#pragma once

#include <string>

#include "engine/render/PixelBuffer.h"

namespace QZ {

// Writes pictures as PNG files (8-bit RGB, no alpha), atomically: a
// temporary file next to the target, renamed over it once complete.
class PngFile {
 public:
  // False (and nothing replaced) when the picture is empty or the file
  // cannot be written.
  static bool WriteRgb(const std::string& path, const Engine::PixelBuffer& pixels);
};

}  // namespace QZ
