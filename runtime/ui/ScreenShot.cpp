/*
 * Reads the screen's pixels back from the render device, enlarges them by whole-number repetition
 * and writes them as a PNG file. A missing device, an empty frame and a failed write all end in
 * the same logged error.
 */
#include "runtime/ui/ScreenShot.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "runtime/util/PngFile.h"

namespace QZ {

namespace {

// Each pixel of the frame as a `factor` x `factor` block.
Engine::PixelBuffer Enlarged(const Engine::PixelBuffer& frame, int factor) {
  if (factor <= 1) return frame;
  Engine::PixelBuffer out(frame.width * factor, frame.height * factor);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      // Integer division picks the source pixel, at 4 bytes each: with factor 2 and a frame 4
      // wide, output pixel (5, 3) copies source pixel (2, 1), from byte 24 to byte 116.
      const size_t from = (static_cast<size_t>(y / factor) * static_cast<size_t>(frame.width) +
                           static_cast<size_t>(x / factor)) * 4;
      const size_t to = (static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)) * 4;
      std::copy_n(&frame.rgba[from], 4, &out.rgba[to]);
    }
  }
  return out;
}

bool EndsWith(const std::string& text, const std::string& end) {
  // The size test comes first because the unsigned subtraction would wrap around for a text
  // shorter than the ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

void ScreenShot::Shot() {
  if (Path.empty()) {
    Engine::Debug::LogError("Path IsNullOrEmpty");
    return;
  }
  if (!EndsWith(Path, ".png")) Path += ".png";
  Engine::RenderDevice* device = Engine::SceneRenderer::Instance().device();
  const Engine::PixelBuffer frame = device ? device->ReadPixels() : Engine::PixelBuffer();
  if (frame.empty() || !PngFile::WriteRgb(Path, Enlarged(frame, std::max(1, SuperSize))))
    Engine::Debug::LogError("ScreenShot: nothing written to " + Path);
}

}  // namespace QZ
