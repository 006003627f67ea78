/*
 * Declares a dialog that takes its chip count from the fast-withdrawal manager when its texts are
 * refreshed, not from the data it is opened with.
 */
#pragma once

#include <any>

#include "engine/core/Object.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace QZ::Main {

// Shows the fast-withdrawal chips collected so far under a turning light.
class FastReceiveForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(FastReceiveForm)
  FastReceiveForm() = default;

  static constexpr int OpenSoundId = 9;

  void RefreshTextUI() override;
  void OnReveiveClick();

 protected:
  // Copies only the base part. The widget references below start empty in a copy, until OnInit
  // looks them up under the copy's own transform.
  FastReceiveForm(const FastReceiveForm& other) : MyVQXUGuiForm(other) {}
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

 private:
  Engine::Ref<Engine::Text> TitleText;
  Engine::Ref<Engine::Image> Image_RewardIcon;
  Engine::Ref<Engine::Text> Text_RewardCount;
  Engine::Ref<Engine::Button> Btn_Receive;
  Engine::Ref<Engine::Text> Text_Receive;
  Engine::Ref<Engine::Transform> EffectLight;
  Engine::Ref<Engine::Text> TipsText1;
  Engine::Ref<Engine::Text> TipsText2;
};

}  // namespace QZ::Main
