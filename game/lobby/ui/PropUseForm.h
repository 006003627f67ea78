#pragma once

#include <any>

#include "engine/core/Object.h"
#include "game/lobby/PropData.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace QZ::Main {

// The prop question (form 10024): use one prop now? A held prop is taken
// from the stock; without one, yes costs a rewarded advert and takes nothing.
class PropUseForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(PropUseForm)
  PropUseForm() = default;

  void OnSureClick();
  void OnCancalClick();

 protected:
  PropUseForm(const PropUseForm& other) : MyVQXUGuiForm(other) {}

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;

 private:
  PropUseFormData formData;
  Engine::Ref<Engine::Text> TitleText;
  Engine::Ref<Engine::Text> ContentText;
  Engine::Ref<Engine::Image> ContentImage;
  Engine::Ref<Engine::Button> CancalButton;
  Engine::Ref<Engine::Text> CancalText;
  Engine::Ref<Engine::Button> SureButton;
  Engine::Ref<Engine::Text> SureText;
  Engine::Ref<Engine::GameObject> AdIcon;
};

}  // namespace QZ::Main
