#include "runtime/util/ColorUtils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

namespace QZ {

namespace {

std::optional<uint32_t> ParseHex(std::string_view text) {
  uint32_t value = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

struct NamedColor {
  const char* name;
  uint32_t rgba;
};

constexpr NamedColor kNames[] = {
    {"red", 0xFF0000FF},     {"cyan", 0x00FFFFFF},      {"blue", 0x0000FFFF},     {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF},  {"yellow", 0xFFFF00FF},   {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF}, {"white", 0xFFFFFFFF},     {"silver", 0xC0C0C0FF},   {"grey", 0x808080FF},
    {"gray", 0x808080FF},    {"black", 0x000000FF},     {"orange", 0xFFA500FF},   {"brown", 0xA52A2AFF},
    {"maroon", 0x800000FF},  {"green", 0x008000FF},     {"olive", 0x808000FF},    {"navy", 0x000080FF},
    {"teal", 0x008080FF},    {"aqua", 0x00FFFFFF},      {"magenta", 0xFF00FFFF},
};

Engine::Color FromRgba(uint32_t rgba) {
  return {((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f,
          (rgba & 0xFF) / 255.0f};
}

}  // namespace

Engine::Color ColorUtils::FromString(std::string_view color) {
  const auto value = ParseHex(color);
  return value ? FromInt(*value) : defaultColor;
}

Engine::Color ColorUtils::FromInt(uint32_t color) {
  return {((color >> 16) & 0xFF) / 255.0f, ((color >> 8) & 0xFF) / 255.0f, (color & 0xFF) / 255.0f,
          ((color >> 24) & 0xFF) / 255.0f};
}

uint32_t ColorUtils::ToInt(const Engine::Color& color) {
  auto byte = [](float c) { return static_cast<uint32_t>(c * 255.0f) & 0xFF; };
  return byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

std::string ColorUtils::ToString(const Engine::Color& color) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08X", ToInt(color));
  return buf;
}

std::optional<Engine::Color> ColorUtils::ParseHtmlString(std::string_view colorStr) {
  if (!colorStr.empty() && colorStr.front() == '#') {
    const std::string_view hex = colorStr.substr(1);
    const auto value = ParseHex(hex);
    if (!value) return std::nullopt;
    switch (hex.size()) {
      case 3:
      case 4: {
        // Each digit doubled: "#F80" is "#FF8800".
        uint32_t rgba = 0;
        for (char c : hex) {
          const uint32_t d = *ParseHex(std::string_view(&c, 1));
          rgba = rgba << 8 | (d << 4 | d);
        }
        if (hex.size() == 3) rgba = rgba << 8 | 0xFF;
        return FromRgba(rgba);
      }
      case 6: return FromRgba(*value << 8 | 0xFF);
      case 8: return FromRgba(*value);
      default: return std::nullopt;
    }
  }
  std::string lower(colorStr);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const auto& named : kNames)
    if (lower == named.name) return FromRgba(named.rgba);
  return std::nullopt;
}

Engine::Color ColorUtils::TryParseHtmlString(std::string_view colorStr) {
  return ParseHtmlString(colorStr).value_or(defaultColor);
}

Engine::Color ColorUtils::RGBA(int r, int g, int b, int a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

}  // namespace QZ
