/*
 * Draws the engine's frames through an SDL renderer, either in a window or into an offscreen
 * surface. Create builds the device; each frame then runs OnBeginFrame, which picks and clears the
 * target, the draw and clip calls, and OnEndFrame, which shows a windowed frame. With an
 * accelerated renderer geometry goes straight to SDL, while with a software renderer it is split
 * into rectangles and leftover triangles, and the rectangles take faster paths. Engine coordinates
 * have y up and SDL's have y down, so vertices and clips are flipped here.
 */
#include "engine/render/sdl/SdlRenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/render/sdl/RendererChoice.h"
#include "engine/render/sdl/SoftwareGeometry.h"

namespace Engine {

namespace {

// Shared by the offscreen surface, the frame texture and, under a software renderer, the loaded
// textures, so that no copy between them has to convert pixels.
constexpr Uint32 kFrameFormat = SDL_PIXELFORMAT_ARGB8888;

}  // namespace

std::string SdlRenderDevice::NoDisplayMessage(const std::string& reason) {
  return "Cannot open a window (" + reason + "). Start the game with --headless to run it without a display.";
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Create(const Options& options, std::string& error) {
  // An early return destroys the half-built device, and the destructor releases just the parts
  // that were made.
  std::unique_ptr<SdlRenderDevice> device(new SdlRenderDevice());
  device->options_ = options;
  // SDL reads this hint when a texture is created, so it has to be set before the first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (options.windowed) {
    // The driver hints only count if they are in place before the window and its renderer are
    // created.
    for (const auto& [name, value] : WindowRendererHints(ReadRenderMachine())) SDL_SetHint(name.c_str(), value.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = NoDisplayMessage(SDL_GetError());
      return nullptr;
    }
    // Set only once the subsystem has started, so the destructor does not quit one it never
    // opened.
    device->videoStarted_ = true;
    const Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    device->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (device->window_ == nullptr) {
      error = NoDisplayMessage(SDL_GetError());
      return nullptr;
    }
    device->renderer_ = SDL_CreateRenderer(device->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // Where no accelerated renderer with render targets can be had, software drawing is the
    // fallback.
    if (device->renderer_ == nullptr) device->renderer_ = SDL_CreateRenderer(device->window_, -1, SDL_RENDERER_SOFTWARE);
  } else {
    // A zero or negative size is raised to 1: options of 0x600 give a 1x600 surface.
    device->offscreenSurface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(options.width, 1), std::max(options.height, 1),
                                                               32, kFrameFormat);
    if (device->offscreenSurface_ != nullptr) device->renderer_ = SDL_CreateSoftwareRenderer(device->offscreenSurface_);
  }
  if (device->renderer_ == nullptr) {
    error = std::string("Cannot create an SDL renderer: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(device->renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  // Asked of the renderer itself, since the hints, the environment and the fallback above all
  // influence which kind was made.
  device->softwareRenderer_ = SDL_GetRendererInfo(device->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  IMG_Init(IMG_INIT_PNG);
  device->text_ = std::make_unique<SdlTextRenderer>(device->renderer_, options.fontDirectories);
  // Only a windowed device sets the screen size; an offscreen one leaves Screen as it is.
  if (device->window_) {
    int width = 0;
    int height = 0;
    device->OutputSize(width, height);
    Screen::SetSize(width, height);
  }
  return device;
}

// Releases in reverse order of dependence: text and textures belong to the renderer, and the
// renderer draws into the surface or window, so it goes before both. The video subsystem closes
// last.
SdlRenderDevice::~SdlRenderDevice() {
  text_.reset();
  for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
  if (frame_) SDL_DestroyTexture(frame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (offscreenSurface_) SDL_FreeSurface(offscreenSurface_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The size in pixels, which on a high-DPI display can exceed the WindowSize result. Without a
// window both give the size from the options.
void SdlRenderDevice::OutputSize(int& width, int& height) const {
  width = options_.width;
  height = options_.height;
  if (window_ && renderer_) SDL_GetRendererOutputSize(renderer_, &width, &height);
}

void SdlRenderDevice::WindowSize(int& width, int& height) const {
  width = options_.width;
  height = options_.height;
  if (window_) SDL_GetWindowSize(window_, &width, &height);
}

void SdlRenderDevice::OnBeginFrame(Color clearColor) {
  // An offscreen frame that fits the surface is drawn straight onto it, in the top-left corner if
  // smaller. With an 800x600 surface, a 640x480 frame is direct, but a 1024x600 one needs the
  // frame texture. Windowed frames always use the texture.
  directFrame_ = window_ == nullptr && offscreenSurface_ != nullptr && frameWidth() <= offscreenSurface_->w &&
                 frameHeight() <= offscreenSurface_->h;
  if (directFrame_) {
    SDL_SetRenderTarget(renderer_, nullptr);
  } else if (frame_ == nullptr || frameTextureWidth_ != frameWidth() || frameTextureHeight_ != frameHeight()) {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, kFrameFormat, SDL_TEXTUREACCESS_TARGET, frameWidth(), frameHeight());
    frameTextureWidth_ = frameWidth();
    frameTextureHeight_ = frameHeight();
    if (frame_ == nullptr) Debug::LogError(std::string("Cannot create the frame texture: ") + SDL_GetError());
  }
  if (!directFrame_) SDL_SetRenderTarget(renderer_, frame_);
  // A clip left over from the previous frame must not limit this one, neither in SDL nor in the
  // copy kept for the blitter.
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipEmpty_ = false;
  clip_.reset();
  const Color32 c = clearColor;
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void SdlRenderDevice::OnEndFrame() {
  text_->EndFrame();
  // An offscreen frame has nothing to present; its pixels stay in the target, where OnReadPixels
  // finds them.
  if (window_ == nullptr) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // With no rectangles given, the frame is stretched over the whole window output, whatever its
  // own size.
  if (frame_) SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

// Takes ownership: the texture stays in the map until OnDestroyTexture or the destructor frees it.
// Null, from a failed creation, is reported as false and not stored.
bool SdlRenderDevice::AddTexture(TextureId id, SDL_Texture* texture) {
  if (texture == nullptr) return false;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  textures_[id] = texture;
  return true;
}

bool SdlRenderDevice::OnCreateTexture(TextureId id, int width, int height, std::span<const uint8_t> rgba) {
  // The software renderer blends fastest from the frame's own format.
  const Uint32 format = softwareRenderer_ ? kFrameFormat : static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32);
  std::vector<uint8_t> converted;
  const void* pixels = rgba.data();
  if (format != SDL_PIXELFORMAT_RGBA32) {
    converted.resize(rgba.size());
    // Both formats use four bytes per pixel, so the converted buffer has the size and row length
    // of the source.
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4, format, converted.data(), width * 4);
    pixels = converted.data();
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, width, height);
  if (texture == nullptr || SDL_UpdateTexture(texture, nullptr, pixels, width * 4) != 0) {
    Debug::LogError(std::string("RenderDevice::CreateTexture: ") + SDL_GetError());
    if (texture) SDL_DestroyTexture(texture);
    return false;
  }
  // The pixels are already in the frame format here, as KeepTexels expects.
  if (softwareRenderer_) KeepTexels(id, width, height, pixels, width * 4);
  return AddTexture(id, texture);
}

bool SdlRenderDevice::OnLoadTexture(TextureId id, const std::string& path, int& width, int& height) {
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (surface == nullptr) return false;
  // KeepTexels copies four-byte pixels in the frame format, so anything else, such as a palette or
  // RGB image, is converted first.
  if (softwareRenderer_ && surface->format->format != kFrameFormat) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kFrameFormat, 0);
    SDL_FreeSurface(surface);
    if (converted == nullptr) return false;
    surface = converted;
  }
  width = surface->w;
  height = surface->h;
  // Copied while the surface is still alive; it is freed once the SDL texture has been made.
  if (softwareRenderer_) KeepTexels(id, width, height, surface->pixels, surface->pitch);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  return AddTexture(id, texture);
}

void SdlRenderDevice::KeepTexels(TextureId id, int width, int height, const void* argb, int pitch) {
  // Only the offscreen device draws frames into a surface of its own.
  if (window_ != nullptr) return;
  SoftwareTexels& texels = texels_[id];
  // The blitter is told before the pixels change, just as OnDestroyTexture tells it before erasing
  // the entry.
  blitter_.Forget(texels);
  texels.width = width;
  texels.height = height;
  texels.argb.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  // Copied row by row because the source rows may be padded. For a width of 3 and a pitch of 16,
  // each row copies 12 bytes and skips 4, leaving the kept texels tightly packed.
  for (int y = 0; y < height; ++y) {
    const auto* row = static_cast<const uint8_t*>(argb) + static_cast<ptrdiff_t>(y) * pitch;
    std::memcpy(texels.argb.data() + static_cast<size_t>(y) * static_cast<size_t>(width), row, static_cast<size_t>(width) * 4);
  }
}

// Null when no copy was kept, as for a windowed device or an accelerated renderer. The pointer
// refers to the entry in the map, so it ends with the texture.
const SoftwareTexels* SdlRenderDevice::Texels(TextureId id) const {
  const auto it = texels_.find(id);
  return it == texels_.end() ? nullptr : &it->second;
}

void SdlRenderDevice::OnDestroyTexture(TextureId id) {
  if (const auto kept = texels_.find(id); kept != texels_.end()) {
    blitter_.Forget(kept->second);
    texels_.erase(kept);
  }
  const auto it = textures_.find(id);
  if (it == textures_.end()) return;
  SDL_DestroyTexture(it->second);
  textures_.erase(it);
}

void SdlRenderDevice::OnDrawGeometry(TextureId texture, std::span<const RenderVertex> vertices,
                                     std::span<const int> indices) {
  // SDL has no clip set for an empty clip area, so the draw has to be dropped here.
  if (clipEmpty_) return;
  const float height = static_cast<float>(frameHeight());
  vertexScratch_.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const RenderVertex& v = vertices[i];
    const Color32 c = v.color;
    // Flips both the position and the texture's v: in a frame 600 high, y 100 becomes 500, and v
    // 0.25 becomes 0.75.
    vertexScratch_[i] = SDL_Vertex{{v.position.x, height - v.position.y}, {c.r, c.g, c.b, c.a}, {v.uv.x, 1.0f - v.uv.y}};
  }
  indexScratch_.resize(indices.empty() ? vertices.size() : indices.size());
  // Without indices the vertices are taken in order, 0, 1, 2 and so on, three to a triangle.
  for (size_t i = 0; i < indexScratch_.size(); ++i) indexScratch_[i] = indices.empty() ? static_cast<int>(i) : indices[i];
  // Id 0 means untextured. Any other id must be a live texture, as at() throws for an unknown one.
  SDL_Texture* sdlTexture = texture != 0 ? textures_.at(texture) : nullptr;
  if (!softwareRenderer_) {
    SDL_RenderGeometry(renderer_, sdlTexture, vertexScratch_.data(), static_cast<int>(vertexScratch_.size()),
                       indexScratch_.data(), static_cast<int>(indexScratch_.size()));
    return;
  }
  software_.Plan(vertexScratch_, indexScratch_);
  // The steps are drawn in the order planned. A triangle step is a run of the plan's own index
  // list, not of indexScratch_, but it still refers to the same vertices.
  for (const SoftwareGeometry::Step& step : software_.steps()) {
    if (step.isRect) {
      DrawSoftwareRect(texture, sdlTexture, step.rect);
    } else {
      SDL_RenderGeometry(renderer_, sdlTexture, vertexScratch_.data(), static_cast<int>(vertexScratch_.size()),
                         software_.indices().data() + step.first, static_cast<int>(step.count));
    }
  }
}

// Draws one upright rectangle in one of two ways: with the own blitter directly on the offscreen
// surface, or through SDL's fill and copy calls.
void SdlRenderDevice::DrawSoftwareRect(TextureId id, SDL_Texture* texture, const SoftwareRect& rect) {
  const SDL_Color c = rect.color;
  const SoftwareTexels* texels = texture != nullptr ? Texels(id) : nullptr;
  // The own blitter needs a frame that lies on the surface and, for a textured rectangle, kept
  // texels. Otherwise SDL draws, as it does in a window or into the frame texture.
  const bool ownBlit = directFrame_ && (texture == nullptr || texels != nullptr);
  // What SDL has queued lands first, then this rectangle straight on the surface.
  if (ownBlit) SDL_RenderFlush(renderer_);
  const SDL_Rect* clip = clip_ ? &*clip_ : nullptr;
  if (texture == nullptr && ownBlit) {
    SoftwareBlitter::Fill(*offscreenSurface_, clip, rect.target, c);
    return;
  }
  if (texture == nullptr) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &rect.target);
    return;
  }
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  // The smaller coordinate comes first, so that a mirrored rectangle still gives a source with
  // positive size. With a texture 64 wide and u running from 0.75 to 0.25, the source covers 16 to
  // 48 and the reversal becomes a horizontal flip below.
  const float u0 = std::min(rect.uvTopLeft.x, rect.uvBottomRight.x) * static_cast<float>(width);
  const float u1 = std::max(rect.uvTopLeft.x, rect.uvBottomRight.x) * static_cast<float>(width);
  const float v0 = std::min(rect.uvTopLeft.y, rect.uvBottomRight.y) * static_cast<float>(height);
  const float v1 = std::max(rect.uvTopLeft.y, rect.uvBottomRight.y) * static_cast<float>(height);
  const int x = static_cast<int>(std::lround(u0));
  const int y = static_cast<int>(std::lround(v0));
  // At least one texel is taken, so a rectangle whose corners share one u or v still samples
  // something.
  SDL_Rect source{x, y, std::max(1, static_cast<int>(std::lround(u1)) - x), std::max(1, static_cast<int>(std::lround(v1)) - y)};
  // Moves the source back inside the far edge: if both u are 1 in a texture 64 wide, x starts at
  // 64 with width 1 and becomes 63.
  source.x = std::min(source.x, width - source.w);
  source.y = std::min(source.y, height - source.h);
  int flip = SDL_FLIP_NONE;
  if (rect.uvTopLeft.x > rect.uvBottomRight.x) flip |= SDL_FLIP_HORIZONTAL;
  if (rect.uvTopLeft.y > rect.uvBottomRight.y) flip |= SDL_FLIP_VERTICAL;
  // A white, opaque copy leaves the texture's modulation off and scales
  // smoothly: SDL has fast blits for that. A tinted one is scaled with the
  // nearest texel (as SDL's triangle fill samples), which SDL blends in one
  // pass instead of through temporary surfaces.
  const bool tinted = c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255;
  if (ownBlit) {
    SoftwareBlitter::Copy copy;
    copy.target = rect.target;
    copy.source = source;
    copy.flipX = (flip & SDL_FLIP_HORIZONTAL) != 0;
    copy.flipY = (flip & SDL_FLIP_VERTICAL) != 0;
    copy.modulation = c;
    copy.smooth = !tinted;
    blitter_.Blit(*offscreenSurface_, clip, *texels, copy);
    return;
  }
  SDL_SetTextureScaleMode(texture, tinted ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  if (tinted) {
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
  }
  SDL_RenderCopyExF(renderer_, texture, &source, &rect.target, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  // Colour and alpha modulation stay with the texture, so they are reset for the next untinted
  // copy, which does not set them.
  if (tinted) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
}

void SdlRenderDevice::OnDrawText(const TextLayout& layout, const Rect& box, Color color) {
  if (!clipEmpty_) text_->Draw(layout, box, color, frameHeight());
}

void SdlRenderDevice::OnClipChanged(const std::optional<Rect>& clip) {
  clipEmpty_ = false;
  clip_.reset();
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const int height = frameHeight();
  // The edges are rounded rather than the size, so neighbouring clips that share an edge meet
  // without a gap. In a frame 600 high, yMin 99.6 and yMax 500.4 give top 100 and bottom 500.
  const int x0 = static_cast<int>(std::lround(clip->xMin()));
  const int x1 = static_cast<int>(std::lround(clip->xMax()));
  const int top = height - static_cast<int>(std::lround(clip->yMax()));
  const int bottom = height - static_cast<int>(std::lround(clip->yMin()));
  // SDL turns clipping off for an empty rectangle; an empty clip draws nothing instead.
  if (x1 <= x0 || bottom <= top) {
    clipEmpty_ = true;
    return;
  }
  const SDL_Rect rect{x0, top, x1 - x0, bottom - top};
  clip_ = rect;
  SDL_RenderSetClipRect(renderer_, &rect);
}

PixelBuffer SdlRenderDevice::OnReadPixels() {
  // Reads from wherever the last frame was drawn: the offscreen surface for a direct frame,
  // otherwise the frame texture.
  SDL_Texture* target = directFrame_ ? nullptr : frame_;
  PixelBuffer pixels = directFrame_ ? PixelBuffer(frameWidth(), frameHeight()) : PixelBuffer(frameTextureWidth_, frameTextureHeight_);
  if (pixels.empty()) return pixels;
  // SDL reads from the current target, which after a windowed OnEndFrame is the window and not the
  // frame.
  if (SDL_GetRenderTarget(renderer_) != target) SDL_SetRenderTarget(renderer_, target);
  const SDL_Rect area{0, 0, pixels.width, pixels.height};
  const int result = SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), pixels.width * 4);
  // Between frames a windowed renderer goes back to the window as its target; during a frame the
  // frame texture stays set, so drawing can continue.
  if (window_ && !inFrame()) SDL_SetRenderTarget(renderer_, nullptr);
  if (result != 0) {
    Debug::LogError(std::string("RenderDevice::ReadPixels: ") + SDL_GetError());
    return {};
  }
  return pixels;
}

bool SdlRenderDevice::OnSavePng(const std::string& path) {
  PixelBuffer pixels = OnReadPixels();
  if (pixels.empty()) return false;
  // The surface borrows the memory of the pixel buffer without copying it, so the buffer must
  // outlive it; freeing the surface leaves the buffer alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.rgba.data(), pixels.width, pixels.height, 32,
                                                            pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface != nullptr && IMG_SavePNG(surface, path.c_str()) == 0;
  // Also reached when the surface could not be made. The SDL error is read before any cleanup call
  // can replace it.
  if (!saved) Debug::LogError("RenderDevice::SavePng: cannot write \"" + path + "\": " + SDL_GetError());
  if (surface) SDL_FreeSurface(surface);
  return saved;
}

}  // namespace Engine
