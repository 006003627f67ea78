/*
 * Fills a material from parsed JSON in stages: shader name, then floats, colours and textures,
 * then the main texture's placement and wrap. An absent section leaves the material's current
 * value alone. The first malformed part ends the read with false and a message, and whatever was
 * set before it stays in the material.
 */
#include "engine/assets/MaterialJson.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Texture.h"
#include "engine/core/JsonNumbers.h"
#include "engine/template/FieldCodec.h"

namespace Engine {

namespace {

// An absent key succeeds and leaves out as the caller filled it. JsonFloats gets a pointer to x
// and a count of 2, so Vector2 must hold x and y side by side as floats.
bool Vector(const TemplateJson& json, const char* key, Vector2& out, std::string& error) {
  if (!json.contains(key)) return true;
  if (!JsonFloats(json[key], &out.x, 2)) {
    error = std::string("\"") + key + "\" must be [x, y]";
    return false;
  }
  return true;
}

bool ColorValue(const TemplateJson& v, Color& out) {
  if (v.is_string()) return ParseHtmlColor(v.get<std::string>(), out);
  // Alpha starts at 1 and a three-element array fills only the first three, so [1, 0, 0] becomes
  // opaque red (1, 0, 0, 1).
  float c[4] = {0, 0, 0, 1};
  if (!JsonFloats(v, c, v.is_array() && v.size() == 3 ? 3 : 4)) return false;
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

// Each member of the object `key` (when present) through `read`.
template <class Read>
bool Properties(const TemplateJson& json, const char* key, std::string& error, Read read) {
  if (!json.contains(key)) return true;
  if (!json[key].is_object()) {
    error = std::string("\"") + key + "\" must be an object";
    return false;
  }
  for (const auto& [name, value] : json[key].items()) {
    if (!read(name, value)) {
      error = std::string("\"") + key + "\" property '" + name + "' is malformed";
      return false;
    }
  }
  return true;
}

}  // namespace

bool ReadMaterial(const TemplateJson& json, Material& out, std::string& error) {
  if (!json.is_object()) {
    error = "a material must be an object";
    return false;
  }
  if (json.contains("shader")) {
    if (!json["shader"].is_string()) {
      error = "\"shader\" must be a text";
      return false;
    }
    out.SetShaderName(json["shader"].get<std::string>());
  }
  const bool ok =
      Properties(json, "floats", error,
                 [&](const std::string& name, const TemplateJson& v) {
                   const auto f = NumberAs<float>(v);
                   if (!f) return false;
                   out.SetFloat(name, *f);
                   return true;
                 }) &&
      Properties(json, "colors", error,
                 [&](const std::string& name, const TemplateJson& v) {
                   Color c;
                   if (!ColorValue(v, c)) return false;
                   out.SetColor(name, c);
                   return true;
                 }) &&
      Properties(json, "textures", error, [&](const std::string& name, const TemplateJson& v) {
        // A null entry is accepted and sets nothing; any other value that is not a string, or a
        // path that does not load, fails the whole read.
        if (v.is_null()) return true;
        Texture* texture = v.is_string() ? AssetDatabase::LoadTexture(v.get<std::string>()) : nullptr;
        out.SetTexture(name, texture);
        return texture != nullptr;
      });
  if (!ok) return false;
  // Both vectors are parsed before either is stored, so a malformed scale leaves the offset
  // unchanged too.
  Vector2 offset = out.mainTextureOffset();
  Vector2 scale = out.mainTextureScale();
  if (!Vector(json, "mainTextureOffset", offset, error) || !Vector(json, "mainTextureScale", scale, error)) return false;
  out.SetMainTextureOffset(offset);
  out.SetMainTextureScale(scale);
  if (json.contains("wrap")) {
    const TemplateJson& wrap = json["wrap"];
    // A value that is not a string equals neither word, so it is rejected here as well.
    if (wrap != "repeat" && wrap != "clamp") {
      error = "\"wrap\" must be \"repeat\" or \"clamp\"";
      return false;
    }
    out.SetMainTextureRepeat(wrap == "repeat");
  }
  return true;
}

}  // namespace Engine
