/*
 * Guards the drawing backend: public calls check the frame state and arguments, update the shared
 * books and then pass accepted work to the On* hooks. A frame runs from BeginFrame through draws
 * to EndFrame, and drawing outside it is dropped. Textures and clip rectangles are not tied to an
 * open frame and can be changed between frames. Reading back needs at least one finished frame.
 */
#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <array>

#include "engine/core/Debug.h"

namespace Engine {

namespace {

// Rectangles that do not meet give zero width or height, not a negative one: spans 0..10 and
// 20..30 give x0 = 20 and width max(0, 10 - 20) = 0.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin());
  const float y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax());
  const float y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

void RenderDevice::BeginFrame(int width, int height, Color clearColor) {
  if (inFrame_) {
    Debug::LogError("RenderDevice::BeginFrame: the previous frame was not ended; ending it now");
    EndFrame();
  }
  if (width <= 0 || height <= 0) {
    Debug::LogError("RenderDevice::BeginFrame: frame size " + std::to_string(width) + "x" + std::to_string(height) +
                    " is not drawable; frame dropped");
    // inFrame_ stays false, so the draws and the EndFrame that follow are logged and dropped too.
    // The size and counters of the previous frame remain.
    return;
  }
  frameWidth_ = width;
  frameHeight_ = height;
  // Counters are cleared here and not in EndFrame, so they can still be read after the frame.
  stats_ = {};
  inFrame_ = true;
  OnBeginFrame(clearColor);
}

void RenderDevice::EndFrame() {
  if (!CheckInFrame("EndFrame")) return;
  if (!clipStack_.empty()) {
    Debug::LogWarning("RenderDevice::EndFrame: " + std::to_string(clipStack_.size()) + " clip rectangle(s) not popped");
    clipStack_.clear();
    // The backend holds its own idea of the clip and must be told that it is gone, or the next
    // frame would start cut.
    OnClipChanged(std::nullopt);
  }
  // The hook runs while the frame still counts as open, with its size in place.
  OnEndFrame();
  inFrame_ = false;
  frameDone_ = true;
}

TextureId RenderDevice::NextTextureId() {
  // After the counter wraps round, this skips 0, which means no texture, and ids still in use.
  do {
    ++lastTextureId_;
  } while (lastTextureId_ == 0 || textures_.count(lastTextureId_) != 0);
  return lastTextureId_;
}

TextureInfo RenderDevice::CreateTexture(int width, int height, std::span<const uint8_t> rgba) {
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    Debug::LogError("RenderDevice::CreateTexture: " + std::to_string(rgba.size()) + " bytes do not make a " +
                    std::to_string(width) + "x" + std::to_string(height) + " RGBA texture");
    return {};
  }
  const TextureId id = NextTextureId();
  // A texture is registered only after the backend accepts it; a failure uses up the id but leaves
  // no entry.
  if (!OnCreateTexture(id, width, height, rgba)) return {};
  return textures_[id] = TextureInfo{id, width, height};
}

TextureInfo RenderDevice::LoadTexture(const std::string& pngPath) {
  const TextureId id = NextTextureId();
  int width = 0;
  int height = 0;
  if (!OnLoadTexture(id, pngPath, width, height)) {
    Debug::LogError("RenderDevice::LoadTexture: cannot load image \"" + pngPath + "\"");
    return {};
  }
  return textures_[id] = TextureInfo{id, width, height};
}

void RenderDevice::DestroyTexture(TextureId id) {
  // Unknown or already destroyed ids are ignored, so the backend hears of each registered
  // texture's end once.
  if (textures_.erase(id) != 0) OnDestroyTexture(id);
}

std::optional<TextureInfo> RenderDevice::FindTexture(TextureId id) const {
  const auto it = textures_.find(id);
  if (it == textures_.end()) return std::nullopt;
  return it->second;
}

bool RenderDevice::CheckInFrame(const char* what) const {
  if (inFrame_) return true;
  Debug::LogError(std::string("RenderDevice::") + what + " outside BeginFrame/EndFrame; dropped");
  return false;
}

void RenderDevice::DrawGeometry(TextureId texture, std::span<const RenderVertex> vertices,
                                std::span<const int> indices) {
  if (!CheckInFrame("DrawGeometry")) return;
  if (texture != 0 && textures_.count(texture) == 0) {
    Debug::LogError("RenderDevice::DrawGeometry: unknown texture " + std::to_string(texture) + "; dropped");
    return;
  }
  // Without indices each vertex is a corner: 6 vertices make 2 triangles. With indices only their
  // number counts, so 4 vertices and 6 indices also make 2.
  const size_t corners = indices.empty() ? vertices.size() : indices.size();
  if (corners % 3 != 0) {
    Debug::LogError("RenderDevice::DrawGeometry: " + std::to_string(corners) + " corners do not make triangles; dropped");
    return;
  }
  // All indices are checked before anything is counted or drawn, so a bad one drops the whole call
  // and backends can index the vertices directly.
  for (int index : indices) {
    if (index < 0 || static_cast<size_t>(index) >= vertices.size()) {
      Debug::LogError("RenderDevice::DrawGeometry: index " + std::to_string(index) + " outside the " +
                      std::to_string(vertices.size()) + " vertices; dropped");
      return;
    }
  }
  // An empty draw is valid but is neither counted nor passed on.
  if (corners == 0) return;
  ++stats_.drawCalls;
  stats_.triangles += static_cast<int>(corners / 3);
  OnDrawGeometry(texture, vertices, indices);
}

void RenderDevice::DrawQuad(const Rect& r, Color color, TextureId texture, const Rect& uv) {
  const std::array<RenderVertex, 4> vertices = {
      RenderVertex{{r.xMin(), r.yMin()}, color, {uv.xMin(), uv.yMin()}},
      RenderVertex{{r.xMax(), r.yMin()}, color, {uv.xMax(), uv.yMin()}},
      RenderVertex{{r.xMax(), r.yMax()}, color, {uv.xMax(), uv.yMax()}},
      RenderVertex{{r.xMin(), r.yMax()}, color, {uv.xMin(), uv.yMax()}},
  };
  // Two triangles share the diagonal from corner 0 (lower left) to corner 2 (upper right).
  // DrawGeometry does the frame and texture checks.
  static constexpr std::array<int, 6> kIndices = {0, 1, 2, 0, 2, 3};
  DrawGeometry(texture, vertices, kIndices);
}

void RenderDevice::DrawText(const TextLayout& layout, const Rect& box, Color color) {
  if (!CheckInFrame("DrawText") || layout.runs.empty()) return;
  ++stats_.drawCalls;
  stats_.textRuns += static_cast<int>(layout.runs.size());
  OnDrawText(layout, box, color);
}

void RenderDevice::PushClipRect(const Rect& rect) {
  // Each entry is already cut by those below it, so the top alone is the effective clip, and
  // popping it restores the former one without recomputing.
  clipStack_.push_back(clipStack_.empty() ? rect : Intersect(clipStack_.back(), rect));
  OnClipChanged(clipStack_.back());
}

void RenderDevice::PopClipRect() {
  if (clipStack_.empty()) {
    Debug::LogError("RenderDevice::PopClipRect: no clip rectangle to pop");
    return;
  }
  clipStack_.pop_back();
  // Popping the last rectangle passes nullopt, which turns clipping off.
  OnClipChanged(clipRect());
}

std::optional<Rect> RenderDevice::clipRect() const {
  if (clipStack_.empty()) return std::nullopt;
  return clipStack_.back();
}

PixelBuffer RenderDevice::ReadPixels() {
  // Set by the first EndFrame and not cleared afterwards, so this refuses only before the first
  // finished frame.
  if (!frameDone_) {
    Debug::LogError("RenderDevice::ReadPixels: no frame has been drawn yet");
    return {};
  }
  return OnReadPixels();
}

bool RenderDevice::SavePng(const std::string& path) {
  if (!frameDone_) {
    Debug::LogError("RenderDevice::SavePng: no frame has been drawn yet; \"" + path + "\" not written");
    return false;
  }
  return OnSavePng(path);
}

}  // namespace Engine
