/*
 * Animates one reel by moving the texture offset of a material that the reel owns. Setup must run
 * before the material is used, so ResetNumber and PlayAction both call it, and it returns at once
 * after the first run. PlayAction starts two tweens with the same delay, length and easing: one
 * moves the strip and reports the end to the form, the other only times the tick and stop sounds.
 * Call ResetNumber before each roll, since the sound tween starts from ResetOffset.
 */
#include "game/lobby/ui/SlotNunberItem.h"

#include <cmath>

#include "engine/assets/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/lobby/ui/SlotMachinesForm.h"
#include "game/match/ui/FormFind.h"
#include "game/startup/sound/SoundExtension.h"
#include "runtime/config/GameEntryBase.h"

namespace QZ::Main {

using FormFind::Get;

void TextData::SetNumber(int number) {
  mNumber = number;
  if (Text) Text->SetText(std::to_string(number));
}

float SlotNunberItem::GetOffset(const std::string& digit) {
  if (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '8') {
    // "0" 0.8, "1" 0.7 ... "8" 0.0.
    static constexpr float kOffsets[] = {0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f};
    return kOffsets[digit[0] - '0'];
  }
  return 0.9f;
}

void SlotNunberItem::Setup() {
  if (imgMaterial) return;
  Engine::Transform* root = transform();
  Text_1 = Get<Engine::Text>(root, "Text_1");
  Text_2 = Get<Engine::Text>(root, "Text_2");
  Text_3 = Get<Engine::Text>(root, "Text_3");
  const Engine::Ref<Engine::Text> texts[] = {Text_1, Text_2, Text_3};
  for (size_t k = 0; k < TextList.size(); ++k) {
    TextList[k].Text = texts[k];
    // Slots 1 to 3 hold the texts' own positions; 0 and 4 are left for the boundaries computed
    // below.
    if (texts[k]) mMovePos[k + 1] = texts[k]->transform()->localPosition();
  }
  // The two boundaries: one text height above the first and below the last.
  auto height = [](const Engine::Ref<Engine::Text>& text) {
    auto* rect = text ? dynamic_cast<Engine::RectTransform*>(text->transform()) : nullptr;
    return rect != nullptr ? rect->sizeDelta().y : 0.0f;
  };
  mMovePos[0] = mMovePos[1] + Engine::Vector3(0.0f, height(Text_1), 0.0f);
  mMovePos[4] = mMovePos[3] - Engine::Vector3(0.0f, height(Text_3), 0.0f);
  RollImg = Get<Engine::Image>(root, "Image");
  imgMaterial = RollMaterial ? std::make_unique<Engine::Material>(*RollMaterial) : std::make_unique<Engine::Material>();
  imgMaterial->SetMainTexture(RollTexture);
  imgMaterial->SetFloat("_WidthScale", 1.0f);
  imgMaterial->SetFloat("_HeightScale", 3.0f);
  // The reel's window shows one tenth of the strip: one digit.
  imgMaterial->SetMainTextureScale(Engine::Vector2(1.0f, 0.1f));
  // The image is handed a raw pointer while imgMaterial keeps the ownership, so the copy has to
  // stay alive with the reel.
  if (RollImg) RollImg->SetMaterial(imgMaterial.get());
  rollOffset = Engine::Vector2(0.0f, 0.0f);
}

Engine::Vector2 SlotNunberItem::TextureOffset() const {
  return imgMaterial ? imgMaterial->mainTextureOffset() : Engine::Vector2();
}

void SlotNunberItem::ResetNumber() {
  Setup();
  // A roll still running would overwrite the offset set below.
  rollTween_.Kill();
  tickTween_.Kill();
  const int shown[] = {1, 0, 9};
  for (size_t k = 0; k < TextList.size(); ++k) {
    if (TextList[k].Text) TextList[k].Text->transform()->SetLocalPosition(mMovePos[k + 1]);
    TextList[k].SetNumber(shown[k]);
  }
  mNumber.assign(1, '0');
  imgMaterial->SetMainTextureOffset(Engine::Vector2(0.0f, ResetOffset));
  rollOffset.y = ResetOffset;
  ended_ = true;
}

void SlotNunberItem::PlayAction(const std::string& number, float delay, SlotMachinesForm* form, int itemIndex) {
  Setup();
  mNumber = number;
  mForm = form;
  ItemIndex = itemIndex;
  // The whole part adds turns and the fraction picks the digit: from 0.8, a 3 gives 0.5 +
  // trunc(4.8) = 4.5.
  rollOffset.y = GetOffset(number) + std::trunc(rollOffset.y + 4.0f);
  ended_ = false;
  Engine::Material* material = imgMaterial.get();
  const Engine::Vector2 target = rollOffset;
  rollTween_.Kill();
  rollTween_ = Engine::Tweens::To<Engine::Vector2>(
                   this, [material] { return material->mainTextureOffset(); },
                   [material](Engine::Vector2 offset) { material->SetMainTextureOffset(offset); }, target, RollSeconds)
                   .SetDelay(delay)
                   .SetEase(Engine::Ease::OutQuart)
                   .OnComplete([this] {
                     if (ItemIndex == 0 && mForm) mForm->RollEnd();
                   });
  // Shared so that the last tick position survives between calls of the callback, even if the
  // callback is copied.
  auto lastTick = std::make_shared<float>(ResetOffset);
  tickTween_.Kill();
  tickTween_ = Engine::Tweens::Value(ResetOffset, target.y, RollSeconds,
                                     [this, lastTick, target](float y) {
                                       if (ended_) return;
                                       // One digit is 0.1 of the strip, so a tick marks a digit
                                       // passing; a large step gives one tick, not several.
                                       if (y - *lastTick >= TickDistance) {
                                         PlaySound(TickSound);
                                         *lastTick = y;
                                       }
                                       // The easing creeps at the end, so the stop sound comes
                                       // early: on a roll of 3.7 strips, the last 0.0033 takes
                                       // about one second of the six.
                                       if (target.y - y <= EndDistance) {
                                         PlaySound(StopSound);
                                         ended_ = true;
                                       }
                                     })
                   .SetDelay(delay)
                   .SetEase(Engine::Ease::OutQuart)
                   .SetOwner(this);
}

void SlotNunberItem::PlaySound(int soundId) const { SoundExtension::PlaySound(GameEntryBase::Sound(), soundId); }

void SlotNunberItem::OnDestroy() {
  // The roll tween's callbacks use a raw pointer to imgMaterial, so they must not run after the
  // reel is gone.
  rollTween_.Kill();
  tickTween_.Kill();
}

}  // namespace QZ::Main
