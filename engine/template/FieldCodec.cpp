/*
 * Reads the JSON forms that take more than a line or two: float lists, colours and animation
 * clips. The readers report a bad value through the field context and return false, so a caller
 * can stop at once. ParseHtmlColor has no context and returns a bare false, which the Color reader
 * turns into a message.
 */
#include "engine/template/FieldCodec.h"

#include <cstdlib>

#include "engine/assets/AnimationClipJson.h"

namespace Engine {

bool ParseHtmlColor(const std::string& text, Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  uint8_t channels[4] = {0, 0, 0, 255};
  // Pairs start at 1, 3, 5 and, with alpha, 7. "#FF8000" has size 7, so the loop stops after three
  // pairs and alpha keeps its 255.
  for (size_t i = 0; 1 + 2 * i < text.size(); ++i) {
    const std::string pair = text.substr(1 + 2 * i, 2);
    char* end = nullptr;
    const long v = std::strtol(pair.c_str(), &end, 16);
    // strtol accepts a sign, so "+F" would be consumed to its end; the end check by itself only
    // catches cases like "1G".
    if (end != pair.c_str() + 2 || pair[0] == '-' || pair[0] == '+' || pair[0] == ' ') return false;
    channels[i] = static_cast<uint8_t>(v);
  }
  out = Color32(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

bool ReadFloats(const TemplateJson& j, FieldContext& ctx, float* out, int n) {
  if (!JsonFloats(j, out, static_cast<size_t>(n))) return ctx.Fail("expected a list of " + std::to_string(n) + " numbers");
  return true;
}

bool FieldCodec<Color>::Read(const TemplateJson& j, FieldContext& ctx, Color& out) {
  if (j.is_string()) {
    if (!ParseHtmlColor(j.get<std::string>(), out)) return ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return true;
  }
  if (j.is_array() && j.size() == 3) {
    out.a = 1.0f;
    // Writes through &out.r, so r, g and b must lie next to each other in Color, followed by a for
    // the four-number form.
    return ReadFloats(j, ctx, &out.r, 3);
  }
  if (!j.is_array() || j.size() != 4) return ctx.Fail("expected a colour [r, g, b, a] or \"#RRGGBBAA\"");
  return ReadFloats(j, ctx, &out.r, 4);
}

bool FieldCodec<AnimationClip>::Read(const TemplateJson& j, FieldContext& ctx, AnimationClip& out) {
  if (j.is_string()) {
    const AnimationClip* clip = ctx.ResolveClip(j.get<std::string>());
    if (!clip) return false;
    out = *clip;
    return true;
  }
  std::string error;
  if (!ReadAnimationClip(j, out, error)) return ctx.Fail(error);
  return true;
}

}  // namespace Engine
