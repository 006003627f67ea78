#pragma once

#include <any>
#include <functional>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace QZ::Main {

// The fast-withdrawal wheel: 8 chips fill it, one spin lands on a sector,
// then OK withdraws the fast-withdrawal task (or asks for payee details).
class FastWithdrawalForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(FastWithdrawalForm)
  FastWithdrawalForm() = default;

  static constexpr float SpinSeconds = 5.32f;
  static constexpr int SectorDegrees = 45;

  // The wheel's final z angle for a sector after `turns` whole turns.
  static float SectorAngle(int targetIndex, int turns) {
    return -(360.0f * static_cast<float>(turns)) - static_cast<float>(SectorDegrees * targetIndex) - 22.0f;
  }

  void RefreshTextUI() override;
  void OnOpenDoAnimationEndEvent(const std::any& userData) override;
  void OnUIChange(const void* sender, const Framework::GameEventArgs& e) override;
  void ReloadUI();
  void OnOkClickEvent();
  void OnCloseClickEvent();
  void SpinEnd(std::function<void()> action);

 protected:
  FastWithdrawalForm(const FastWithdrawalForm& other) : MyVQXUGuiForm(other) {}
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

 private:
  void RefreshOkAndRewardText();
  void OnWithdrawAnswer(bool ok);

  Engine::Ref<Engine::Text> TitleText;
  Engine::Ref<Engine::Image> IconImageBg;
  Engine::Ref<Engine::Transform> ImageItem;
  Engine::Ref<Engine::Image> ImageItem1;
  Engine::Ref<Engine::Image> ImageItem2;
  Engine::Ref<Engine::Image> ImageItem3;
  Engine::Ref<Engine::Image> ImageItem4;
  Engine::Ref<Engine::GameObject> BG_Mask_1;
  Engine::Ref<Engine::Text> TipsText1;
  Engine::Ref<Engine::Text> TipsText2;
  Engine::Ref<Engine::Button> CloseBtn;
  Engine::Ref<Engine::Button> OkBtn;
  Engine::Ref<Engine::Image> OkBtnImage;
  Engine::Ref<Engine::Text> OkBtnText;
  // The reward tip's resting place in the panel; the panel's middle (x 0)
  // is where it goes after a spin.
  Engine::Vector3 GetRewardTransformPos;
  Engine::Ref<Engine::Transform> GetRewardTransform;
  Engine::Ref<Engine::Text> GetRewardText;
  Engine::Tween spinTween;
};

}  // namespace QZ::Main
