#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace QZ {

// Colour conversions: 0xAARRGGBB numbers and texts, and the HTML colour
// reading used by the team and board colours.
class ColorUtils {
 public:
  static constexpr Engine::Color defaultColor{1.0f, 1.0f, 1.0f, 1.0f};

  // Hex text read as 0xAARRGGBB; an unreadable text gives opaque white.
  static Engine::Color FromString(std::string_view color);
  static Engine::Color FromInt(uint32_t color);
  static uint32_t ToInt(const Engine::Color& color);
  static std::string ToString(const Engine::Color& color);
  // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" and colour names; opaque white
  // for anything else.
  static Engine::Color TryParseHtmlString(std::string_view colorStr);
  static std::optional<Engine::Color> ParseHtmlString(std::string_view colorStr);
  static Engine::Color RGBA(int r, int g, int b, int a);
};

}  // namespace QZ
