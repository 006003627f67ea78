/*
 * Keeps sprites in insertion order and finds them by name through plain pointers into the owned
 * list.
 */
#include "engine/assets/SpriteAtlas.h"

namespace Engine {

Sprite* SpriteAtlas::GetSprite(const std::string& spriteName) const {
  const auto it = byName_.find(spriteName);
  return it == byName_.end() ? nullptr : it->second;
}

Texture* SpriteAtlas::AddPage(std::unique_ptr<Texture> page) {
  pages_.push_back(std::move(page));
  return pages_.back().get();
}

bool SpriteAtlas::AddSprite(const std::string& spriteName, std::unique_ptr<Sprite> sprite) {
  // A refused sprite is destroyed along with the parameter that owns it.
  if (!sprite || byName_.contains(spriteName)) return false;
  sprite->SetName(spriteName);
  // The pointer is taken here because the move below empties sprite.
  byName_[spriteName] = sprite.get();
  names_.push_back(spriteName);
  sprites_.push_back(std::move(sprite));
  return true;
}

}  // namespace Engine
