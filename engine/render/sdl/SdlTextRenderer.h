#pragma once

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/FixedAdvanceTextRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/sdl/FontconfigLookup.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Engine {

// Text through SDL_ttf, shaped by HarfBuzz. Families resolve to font files
// in the given font folders first, then among the installed fonts through
// fontconfig ("Noto Sans" and "NotoSans" both find NotoSans-Regular.ttf); a
// family may also be a file path. Characters the requested font lacks are
// drawn with the fallback of their script: Noto Naskh Arabic (Noto Nastaliq
// Urdu for Urdu), Noto Sans Devanagari, Noto Sans Math for symbols. A font that is not installed or
// cannot be opened is replaced by the default font, Noto Sans, with one
// warning naming it. Without any font at all, text is measured by the
// fixed-advance model and not drawn.
class SdlTextRenderer final : public TextRenderer {
 public:
  static constexpr const char* kDefaultFamily = "NotoSans";

  SdlTextRenderer(SDL_Renderer* renderer, std::vector<std::string> fontDirectories);
  ~SdlTextRenderer() override;
  SdlTextRenderer(const SdlTextRenderer&) = delete;
  SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

  int PickFace(const FontSpec& font, TextScript script, const std::string& language) override;
  float MeasureRun(int face, int size, std::string_view utf8, TextScript script, bool rightToLeft) override;
  float LineHeight(int face, int size) override;

  // Draws the layout's runs; box in screen pixels (lower-left corner), frameHeight to flip y.
  void Draw(const TextLayout& layout, const Rect& box, Color color, int frameHeight);
  // Drops run textures unused for a while; called once a frame.
  void EndFrame();

  // The font file a face was opened from ("" for -1).
  std::string FacePath(int face) const;

 private:
  struct Face {
    std::string path;
    std::unordered_map<int, TTF_Font*> sizes;
  };
  struct CachedRun {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    int lastUsedFrame = 0;
  };

  // The face of a family, opening it on first use; -1 when it cannot be opened.
  int OpenFamily(const std::string& family);
  int RequestedFace(const std::string& family);
  std::string FindFontFile(const std::string& family);
  TTF_Font* Font(int face, int size, TextScript script, bool rightToLeft);
  bool Covers(int face, TextScript script);
  const CachedRun* RunTexture(const GlyphRun& run, int size);

  SDL_Renderer* renderer_;
  std::vector<std::string> fontDirectories_;
  FontconfigLookup installedFonts_;
  bool ttfReady_ = false;
  std::vector<Face> faces_;
  std::unordered_map<std::string, int> familyFaces_;
  std::map<std::tuple<int, int, bool>, int> scriptFaces_;
  std::unordered_set<std::string> warned_;
  std::unordered_map<std::string, CachedRun> runs_;
  int frame_ = 0;
  FixedAdvanceTextRenderer noFont_;
};

}  // namespace Engine
