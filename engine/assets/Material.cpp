/*
 * Copies materials and looks up their shader properties by name, where an unknown name gives a
 * plain default (0, white or null) instead of an error.
 */
#include "engine/assets/Material.h"

#include "engine/assets/Texture.h"

namespace Engine {

// The Object base starts fresh, so the name is carried over by hand. A field added to the class
// must be listed here too.
Material::Material(const Material& other)
    : Object(),
      shaderName_(other.shaderName_),
      floats_(other.floats_),
      colors_(other.colors_),
      textures_(other.textures_),
      mainTextureOffset_(other.mainTextureOffset_),
      mainTextureScale_(other.mainTextureScale_),
      mainTextureRepeat_(other.mainTextureRepeat_) {
  SetName(other.name());
}

bool Material::HasProperty(const std::string& name) const {
  // Tells a stored 0 or white from a missing property, which the getters cannot.
  return floats_.contains(name) || colors_.contains(name) || textures_.contains(name);
}

float Material::GetFloat(const std::string& name) const {
  const auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& name) const {
  const auto it = colors_.find(name);
  return it == colors_.end() ? Color::white() : it->second;
}

Texture* Material::GetTexture(const std::string& name) const {
  const auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second.get();
}

}  // namespace Engine
