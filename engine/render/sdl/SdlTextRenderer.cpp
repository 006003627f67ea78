/*
 * Turns font family names into opened font files and draws laid-out text runs as SDL textures.
 * PickFace resolves a family and script to a face, an index into faces_; faces are only ever
 * appended, so an index stays valid for the renderer's life, and -1 stands for no font.
 * MeasureRun, LineHeight and RunTexture all get their SDL_ttf handle from Font. Draw takes run
 * textures from runs_, and EndFrame ages that cache, so it has to run once a frame or the textures
 * pile up.
 */
#include "engine/render/sdl/SdlTextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>

#include "engine/core/Debug.h"

namespace Engine {

namespace {

constexpr int kProbeSize = 16;
constexpr int kRunTextureLifetimeFrames = 120;

const char* ScriptTag(TextScript script) {
  switch (script) {
    case TextScript::Arabic: return "Arab";
    case TextScript::Devanagari: return "Deva";
    case TextScript::Symbols: return "Zyyy";
    default: return "Latn";
  }
}

// One character stands for the whole script, so a face that has it counts as covering the script
// even if other characters are missing.
char32_t SampleOf(TextScript script) {
  switch (script) {
    case TextScript::Arabic: return 0x0627;
    case TextScript::Devanagari: return 0x0915;
    case TextScript::Symbols: return 0x2248;  // "≈"
    default: return 'a';
  }
}

// In order of preference: PickFace takes the first that opens and covers the script. Urdu changes
// the order, not the set.
std::vector<const char*> FallbackFamilies(TextScript script, bool urdu) {
  switch (script) {
    case TextScript::Arabic:
      if (urdu) return {"NotoNastaliqUrdu", "NotoNaskhArabic", "NotoSansArabic"};
      return {"NotoNaskhArabic", "NotoSansArabic", "NotoNastaliqUrdu"};
    case TextScript::Devanagari: return {"NotoSansDevanagari", "NotoSerifDevanagari"};
    case TextScript::Symbols: return {"NotoSansMath", "DejaVuSans"};
    default: return {SdlTextRenderer::kDefaultFamily};
  }
}

bool LooksLikePath(const std::string& family) {
  const std::string ext = std::filesystem::path(family).extension().string();
  return family.find('/') != std::string::npos || ext == ".ttf" || ext == ".otf" || ext == ".ttc";
}

}  // namespace

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer, std::vector<std::string> fontDirectories)
    : renderer_(renderer), fontDirectories_(std::move(fontDirectories)) {
  // A failed start is not fatal: OpenFamily then returns -1 for every family, and measuring goes
  // to noFont_.
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Debug::LogWarning(std::string("SDL_ttf cannot start (") + TTF_GetError() + "); text is not drawn");
}

// The SDL renderer must still exist here, since the run textures belong to it; fonts are closed
// before TTF_Quit ends the library.
SdlTextRenderer::~SdlTextRenderer() {
  for (auto& [key, run] : runs_) {
    if (run.texture) SDL_DestroyTexture(run.texture);
  }
  for (Face& face : faces_) {
    for (auto& [size, font] : face.sizes) TTF_CloseFont(font);
  }
  if (ttfReady_) TTF_Quit();
}

std::string SdlTextRenderer::FindFontFile(const std::string& family) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (LooksLikePath(family)) {
    if (fs::is_regular_file(family, ec)) return family;
    for (const std::string& dir : fontDirectories_) {
      const fs::path candidate = fs::path(dir) / family;
      if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
  }
  // "Noto Sans" is tried as NotoSans-Regular.ttf, NotoSans.ttf and so on, with all suffixes in one
  // directory before the next. Fontconfig gets the name with its spaces.
  std::string name = family;
  std::erase(name, ' ');
  for (const std::string& dir : fontDirectories_) {
    for (const char* suffix : {"-Regular.ttf", ".ttf", "-Regular.otf", ".otf"}) {
      const fs::path candidate = fs::path(dir) / (name + suffix);
      if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
  }
  return installedFonts_.FindFamily(family);
}

int SdlTextRenderer::OpenFamily(const std::string& family) {
  if (!ttfReady_) return -1;
  const std::string path = FindFontFile(family);
  if (path.empty()) return -1;
  for (size_t i = 0; i < faces_.size(); ++i) {
    if (faces_[i].path == path) return static_cast<int>(i);
  }
  TTF_Font* font = TTF_OpenFont(path.c_str(), kProbeSize);
  if (font == nullptr) return -1;
  Face face;
  face.path = path;
  face.sizes[kProbeSize] = font;
  faces_.push_back(std::move(face));
  return static_cast<int>(faces_.size()) - 1;
}

// Remembers the outcome for each name, replacements and -1 included, so a missing family is
// searched for and warned about only once.
int SdlTextRenderer::RequestedFace(const std::string& requested) {
  const std::string family = requested.empty() ? kDefaultFamily : requested;
  const auto known = familyFaces_.find(family);
  if (known != familyFaces_.end()) return known->second;
  int face = OpenFamily(family);
  if (face < 0 && ttfReady_) {
    face = OpenFamily(kDefaultFamily);
    const std::string what = LooksLikePath(family) ? "Font file \"" + family + "\" cannot be opened"
                                                   : "No installed font has the family \"" + family + "\"";
    // The empty key in warned_ marks the missing default font, so that is reported once however
    // many families fail.
    if (face >= 0) {
      Debug::LogWarning(what + "; text uses \"" + FacePath(face) + "\" instead");
    } else if (warned_.insert("").second) {
      Debug::LogWarning(what + " and the default font \"" + kDefaultFamily + "\" is not installed either; text is not drawn");
    }
  }
  familyFaces_[family] = face;
  return face;
}

TTF_Font* SdlTextRenderer::Font(int face, int size, TextScript script, bool rightToLeft) {
  if (face < 0 || static_cast<size_t>(face) >= faces_.size()) return nullptr;
  size = std::max(size, 1);
  Face& f = faces_[static_cast<size_t>(face)];
  TTF_Font*& font = f.sizes[size];
  if (font == nullptr) font = TTF_OpenFont(f.path.c_str(), size);
  // The lookup above left a null entry; removing it keeps sizes to open fonts only, which the
  // destructor closes without a check. The next call tries the file again.
  if (font == nullptr) {
    f.sizes.erase(size);
    return nullptr;
  }
  // Direction and script are settings of the handle, which all runs of this face and size share,
  // so they are set on every call, and the handle has to be used before the next call changes
  // them.
  TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font, ScriptTag(script));
  return font;
}

bool SdlTextRenderer::Covers(int face, TextScript script) {
  TTF_Font* font = Font(face, kProbeSize, script, false);
  return font != nullptr && TTF_GlyphIsProvided32(font, SampleOf(script)) != 0;
}

int SdlTextRenderer::PickFace(const FontSpec& font, TextScript script, const std::string& language) {
  const int requested = RequestedFace(font.family);
  if (requested < 0) return -1;
  // Tests the prefix only, so "ur" and "ur-PK" both match.
  const bool urdu = language.rfind("ur", 0) == 0;
  const auto key = std::make_tuple(requested, static_cast<int>(script), urdu);
  const auto known = scriptFaces_.find(key);
  if (known != scriptFaces_.end()) return known->second;
  int face = requested;
  if (!Covers(requested, script)) {
    bool found = false;
    for (const char* family : FallbackFamilies(script, urdu)) {
      const int candidate = OpenFamily(family);
      if (candidate >= 0 && Covers(candidate, script)) {
        face = candidate;
        found = true;
        break;
      }
    }
    if (!found && warned_.insert(ScriptTag(script)).second) {
      Debug::LogWarning(std::string("No font covers ") + ScriptTag(script) + " text; drawn with \"" +
                        FacePath(requested) + "\"");
    }
  }
  scriptFaces_[key] = face;
  return face;
}

float SdlTextRenderer::MeasureRun(int face, int size, std::string_view utf8, TextScript script, bool rightToLeft) {
  TTF_Font* font = Font(face, size, script, rightToLeft);
  if (font == nullptr) return noFont_.MeasureRun(face, size, utf8, script, rightToLeft);
  int width = 0;
  int height = 0;
  if (utf8.empty() || TTF_SizeUTF8(font, std::string(utf8).c_str(), &width, &height) != 0) return 0.0f;
  return static_cast<float>(width);
}

float SdlTextRenderer::LineHeight(int face, int size) {
  TTF_Font* font = Font(face, size, TextScript::Latin, false);
  if (font == nullptr) return noFont_.LineHeight(face, size);
  return static_cast<float>(TTF_FontLineSkip(font));
}

std::string SdlTextRenderer::FacePath(int face) const {
  if (face < 0 || static_cast<size_t>(face) >= faces_.size()) return {};
  return faces_[static_cast<size_t>(face)].path;
}

const SdlTextRenderer::CachedRun* SdlTextRenderer::RunTexture(const GlyphRun& run, int size) {
  // The text comes last in the key, so a '|' inside it cannot make two keys alike; an example is
  // 0|24|lLatn|Hello. Colour is left out because the texture is white and Draw tints it.
  const std::string key = std::to_string(run.face) + '|' + std::to_string(size) + '|' + (run.rightToLeft ? 'r' : 'l') +
                          ScriptTag(run.script) + '|' + run.text;
  CachedRun& cached = runs_[key];
  cached.lastUsedFrame = frame_;
  // A new entry has width 0 and a null texture, a failed one width -1; only the new one goes on to
  // be rendered.
  if (cached.texture != nullptr || cached.width < 0) return cached.texture ? &cached : nullptr;
  TTF_Font* font = Font(run.face, size, run.script, run.rightToLeft);
  SDL_Surface* surface = font ? TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
  if (surface != nullptr) {
    cached.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    cached.width = surface->w;
    cached.height = surface->h;
    SDL_FreeSurface(surface);
  }
  if (cached.texture == nullptr) {
    cached.width = -1;  // not drawable: do not try again while it is in use
    return nullptr;
  }
  SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
  return &cached;
}

void SdlTextRenderer::Draw(const TextLayout& layout, const Rect& box, Color color, int frameHeight) {
  const Color32 c = color;
  for (const GlyphRun& run : layout.runs) {
    if (run.face < 0 || run.text.empty()) continue;
    const CachedRun* texture = RunTexture(run, layout.fontSize);
    if (texture == nullptr) continue;
    // Layout y runs down from the box's top while the box's y runs up: with a frame of 960, yMax
    // 900 and run.top 10, top is 960 - 890 = 70.
    const float top = static_cast<float>(frameHeight) - (box.yMax() - run.top);
    // The texture keeps its own size and is centred on the run's height: 36 pixels in a run of 30
    // start 3 above it.
    const SDL_FRect dst{box.x + run.x, top + (run.height - static_cast<float>(texture->height)) * 0.5f,
                        static_cast<float>(texture->width), static_cast<float>(texture->height)};
    SDL_SetTextureColorMod(texture->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture->texture, c.a);
    SDL_RenderCopyF(renderer_, texture->texture, nullptr, &dst);
  }
}

void SdlTextRenderer::EndFrame() {
  ++frame_;
  std::erase_if(runs_, [this](auto& entry) {
    // A run last used in frame 10 survives while frame_ is up to 130 and goes when it reaches 131.
    if (frame_ - entry.second.lastUsedFrame <= kRunTextureLifetimeFrames) return false;
    if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

}  // namespace Engine
