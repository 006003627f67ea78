#pragma once

#include <any>

#include "engine/core/Object.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace QZ::Main {

// How far the red-packet balance is from the first tier not yet withdrawn;
// its back button leads to the cash-out screen once the bar is full.
class GetCashProgressTipForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(GetCashProgressTipForm)
  GetCashProgressTipForm() = default;

  void RefreshUI();
  void OnBackClick();

 protected:
  GetCashProgressTipForm(const GetCashProgressTipForm& other) : MyVQXUGuiForm(other) {}
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;

 private:
  Engine::Ref<Engine::Image> Prop1_Image;
  Engine::Ref<Engine::Image> Prop2_Image;
  Engine::Ref<Engine::Text> Title_Text;
  Engine::Ref<Engine::Image> Progress_Image;
  Engine::Ref<Engine::Text> PropCountText;
  Engine::Ref<Engine::Button> BackButton;
  Engine::Ref<Engine::Text> BackText;
};

}  // namespace QZ::Main
