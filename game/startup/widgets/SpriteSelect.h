#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace QZ::Main {

// The UI image on the same object showing one sprite of a list, chosen by
// index or by name.
class SpriteSelect : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(SpriteSelect)
  SpriteSelect() = default;

  const std::vector<Engine::Ref<Engine::Sprite>>& GetSprite() const { return mSprites; }
  int SelectIndex() const { return selectIndex; }
  // Stores the index and shows its sprite (an index outside the list shows nothing new).
  void SetSelectIndex(int value);
  const std::string& SelectName() const { return selectName; }
  // Shows the first sprite of that name, if any; the stored name stays.
  void SetSelectName(const std::string& value);

  std::vector<Engine::Ref<Engine::Sprite>> mSprites;
  std::string selectName;

 protected:
  SpriteSelect(const SpriteSelect& other) = default;
  void Awake() override;

 private:
  Engine::Ref<Engine::Image> Image_Current;
  int selectIndex = 0;
};

}  // namespace QZ::Main
