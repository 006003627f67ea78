#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/core/Object.h"

namespace Engine {

// Named sprites packed on one or more texture pages. The atlas owns its pages
// and sprites; a sprite lives as long as the atlas.
class SpriteAtlas final : public Object {
 public:
  explicit SpriteAtlas(std::string name) { SetName(std::move(name)); }

  // nullptr when the atlas has no sprite of that name.
  Sprite* GetSprite(const std::string& spriteName) const;
  // Sprite names in the order the atlas index lists them.
  const std::vector<std::string>& spriteNames() const { return names_; }
  int spriteCount() const { return static_cast<int>(sprites_.size()); }

  // --- building (the loader and tests) ---
  Texture* AddPage(std::unique_ptr<Texture> page);
  const std::vector<std::unique_ptr<Texture>>& pages() const { return pages_; }
  // A sprite named `spriteName`; false when the name is taken already.
  bool AddSprite(const std::string& spriteName, std::unique_ptr<Sprite> sprite);

 private:
  std::vector<std::unique_ptr<Texture>> pages_;
  std::vector<std::unique_ptr<Sprite>> sprites_;
  std::vector<std::string> names_;
  std::unordered_map<std::string, Sprite*> byName_;
};

}  // namespace Engine
