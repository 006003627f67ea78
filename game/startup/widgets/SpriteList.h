#pragma once

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace QZ::Main {

// Sprites of a template looked up by name (the country flags of a drop-down).
class SpriteList : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(SpriteList)
  SpriteList() = default;

  // The first sprite of that name, or none.
  Engine::Sprite* GetSprite(const std::string& name) const;

  std::vector<Engine::Ref<Engine::Sprite>> mSprites;

 protected:
  SpriteList(const SpriteList& other) = default;
};

}  // namespace QZ::Main
