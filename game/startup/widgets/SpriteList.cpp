/*
 * Finds a sprite by exact name in list order, skipping unset entries.
 */
#include "game/startup/widgets/SpriteList.h"

namespace QZ::Main {

Engine::Sprite* SpriteList::GetSprite(const std::string& name) const {
  for (const Engine::Ref<Engine::Sprite>& sprite : mSprites) {
    if (sprite && sprite->name() == name) return sprite.get();
  }
  return nullptr;
}

}  // namespace QZ::Main
