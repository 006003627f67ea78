#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/assets/Material.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
class Text;
class Texture;
}  // namespace Engine

namespace QZ::Main {

class SlotMachinesForm;

// One text of a reel with the digit it shows.
struct TextData {
  Engine::Ref<Engine::Text> Text;

  int Number() const { return mNumber; }
  // Also writes the number into the text.
  void SetNumber(int number);

 private:
  int mNumber = 0;
};

// One reel of the slot bonus: rolls a vertical strip of the digits by
// shifting the texture offset of its own copy of the roll material.
class SlotNunberItem : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(SlotNunberItem)
  SlotNunberItem() = default;

  static constexpr float RollSeconds = 6.0f;
  static constexpr float TickDistance = 0.1f;
  static constexpr float EndDistance = 0.0033333f;
  static constexpr float ResetOffset = 0.8f;
  static constexpr int TickSound = 15;
  static constexpr int StopSound = 16;

  // The strip's vertical offset that shows `digit` in the window: "0" 0.8
  // down to "8" 0.0; anything else (that is "9") 0.9.
  static float GetOffset(const std::string& digit);

  // Finds the texts and the strip image and makes the material copy; once.
  void Setup();
  void ResetNumber();
  // Rolls four whole turns and lands on `number` after `delay` seconds; the
  // reel of index 0 tells the form when it stops.
  void PlayAction(const std::string& number, float delay, SlotMachinesForm* form, int itemIndex);

  Engine::Vector2 RollOffset() const { return rollOffset; }
  Engine::Vector2 TextureOffset() const;
  bool IsEnded() const { return ended_; }

  // Template assets.
  Engine::Texture* RollTexture = nullptr;
  Engine::Material* RollMaterial = nullptr;

  Engine::Ref<Engine::Text> Text_1;
  Engine::Ref<Engine::Text> Text_2;
  Engine::Ref<Engine::Text> Text_3;
  std::array<TextData, 3> TextList{};
  std::array<Engine::Vector3, 5> mMovePos{};
  std::string mNumber = "0";
  Engine::Ref<SlotMachinesForm> mForm;
  int ItemIndex = 0;
  Engine::Ref<Engine::Image> RollImg;

 protected:
  SlotNunberItem(const SlotNunberItem& other)
      : Behaviour(other), RollTexture(other.RollTexture), RollMaterial(other.RollMaterial) {}
  void OnDestroy() override;

 private:
  void PlaySound(int soundId) const;

  std::unique_ptr<Engine::Material> imgMaterial;
  Engine::Vector2 rollOffset;
  Engine::Tween rollTween_;
  Engine::Tween tickTween_;
  bool ended_ = true;
};

}  // namespace QZ::Main
