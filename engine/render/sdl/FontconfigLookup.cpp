/*
 * Looks a font family up in fontconfig and returns a file path only if the match really carries
 * that family name. The configuration is created lazily on the first lookup and kept for later
 * ones.
 */
#include "engine/render/sdl/FontconfigLookup.h"

#include <fontconfig/fontconfig.h>

#include <cctype>
#include <string_view>

namespace Engine {

namespace {

// A family as fontconfig compares it: without blanks, in lower case.
std::string Squashed(std::string_view family) {
  std::string out;
  for (const char c : family) {
    if (c != ' ') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

}  // namespace

FontconfigLookup::~FontconfigLookup() {
  if (config_) FcConfigDestroy(config_);
}

std::string FontconfigLookup::FindFamily(const std::string& family) {
  // Set before the load, so a failed load is not tried again and each later lookup returns empty.
  if (!loaded_) {
    loaded_ = true;
    config_ = FcInitLoadConfigAndFonts();
  }
  if (!config_ || family.empty()) return {};
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // By weight alone some families answer with their bold face.
  FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>("Regular"));
  FcConfigSubstitute(config_, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config_, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return {};
  std::string file;
  bool fits = false;
  FcChar8* found = nullptr;
  // A match may list several names for its family, so each is compared until one fits.
  for (int i = 0; !fits && FcPatternGetString(match, FC_FAMILY, i, &found) == FcResultMatch; ++i) {
    fits = Squashed(reinterpret_cast<const char*>(found)) == Squashed(family);
  }
  FcChar8* path = nullptr;
  // The path points into the match, so it is copied before the pattern is destroyed.
  if (fits && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<const char*>(path);
  FcPatternDestroy(match);
  return file;
}

}  // namespace Engine
