/*
 * Shows one sprite of a list on the image found in Awake; before that, a selection changes no
 * picture.
 */
#include "game/startup/widgets/SpriteSelect.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace QZ::Main {

void SpriteSelect::Awake() { Image_Current = gameObject()->GetComponent<Engine::Image>(); }

void SpriteSelect::SetSelectIndex(int value) {
  selectIndex = value;
  if (Image_Current && value >= 0 && value < static_cast<int>(mSprites.size())) {
    Image_Current->SetSprite(mSprites[value].get());
  }
}

// selectIndex isn't touched, so SelectIndex() can differ from the sprite shown by name.
void SpriteSelect::SetSelectName(const std::string& value) {
  for (const Engine::Ref<Engine::Sprite>& sprite : mSprites) {
    if (sprite && sprite->name() == value) {
      if (Image_Current) Image_Current->SetSprite(sprite.get());
      return;
    }
  }
}

}  // namespace QZ::Main
