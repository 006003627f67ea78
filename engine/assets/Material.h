#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {

// A shader name with named float, colour and texture properties, and the
// offset and scale of the main texture. Renderers share a material loaded by
// the asset database; code that changes one for a single renderer copies it
// first (the copy is independent; it shares only the textures).
class Material final : public Object {
 public:
  static constexpr const char* kMainTexture = "_MainTex";
  static constexpr const char* kColor = "_Color";

  explicit Material(std::string shaderName = "UI/Default") : shaderName_(std::move(shaderName)) {}
  Material(const Material& other);
  Material& operator=(const Material&) = delete;

  const std::string& shaderName() const { return shaderName_; }
  void SetShaderName(std::string name) { shaderName_ = std::move(name); }

  // --- properties by name. Reading an absent one gives 0 / white / none.
  bool HasProperty(const std::string& name) const;
  float GetFloat(const std::string& name) const;
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  Color GetColor(const std::string& name) const;
  void SetColor(const std::string& name, Color value) { colors_[name] = value; }
  Texture* GetTexture(const std::string& name) const;
  void SetTexture(const std::string& name, Texture* texture) { textures_[name] = Ref<Texture>(texture); }

  Color color() const { return GetColor(kColor); }
  void SetColor(Color value) { SetColor(kColor, value); }
  Texture* mainTexture() const { return GetTexture(kMainTexture); }
  void SetMainTexture(Texture* texture) { SetTexture(kMainTexture, texture); }

  // --- main texture placement: uv = uv * scale + offset
  Vector2 mainTextureOffset() const { return mainTextureOffset_; }
  void SetMainTextureOffset(Vector2 offset) { mainTextureOffset_ = offset; }
  Vector2 mainTextureScale() const { return mainTextureScale_; }
  void SetMainTextureScale(Vector2 scale) { mainTextureScale_ = scale; }
  // Repeat wrap: the texture tiles beyond 0..1, so a moving offset scrolls it
  // endlessly; otherwise its edge pixels stretch (clamp).
  bool mainTextureRepeat() const { return mainTextureRepeat_; }
  void SetMainTextureRepeat(bool repeat) { mainTextureRepeat_ = repeat; }

  const std::map<std::string, float>& floats() const { return floats_; }
  const std::map<std::string, Color>& colors() const { return colors_; }

 private:
  std::string shaderName_;
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  std::map<std::string, Ref<Texture>> textures_;
  Vector2 mainTextureOffset_;
  Vector2 mainTextureScale_{1.0f, 1.0f};
  bool mainTextureRepeat_ = false;
};

}  // namespace Engine
