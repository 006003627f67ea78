#pragma once

#include <any>

#include "engine/core/Object.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace Engine

namespace QZ::Main {

// The tutorial's cash-out tip: the red-packet total filling up towards the
// country's big tier; closing it resumes the tutorial match.
class GetCashGuideTipsForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(GetCashGuideTipsForm)
  GetCashGuideTipsForm() = default;

  static constexpr float FillSeconds = 1.6f;

  // "{x/1000}k/{cost/1000}k" from 10000 on, else "{x}/{cost/1000}k".
  static std::string ProgressText(double x, double cost);

  void RefreshTextUI() override;
  void OnSureClick();

 protected:
  GetCashGuideTipsForm(const GetCashGuideTipsForm& other) : MyVQXUGuiForm(other) {}
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

 private:
  Engine::Ref<Engine::Button> Btn_Close;
  Engine::Ref<Engine::Text> Text_Close;
  Engine::Ref<Engine::Text> Text_Progress;
  Engine::Ref<Engine::Image> MoneySlider;
  Engine::Ref<Engine::Text> Text_Title;
  Engine::Ref<Engine::Animator> animator;
};

}  // namespace QZ::Main
