/*
 * Declares the cell record and the form that fills it: OnInit builds one SignItemUIData for each
 * day, and RefreshUI then changes the cells through SetReceived and SetSelect.
 */
#pragma once

#include <any>
#include <vector>

#include "engine/core/Object.h"
#include "game/lobby/SignManager.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace QZ::Main {

// One day cell of the sign-in form.
struct SignItemUIData {
  Engine::Ref<Engine::Transform> transform;
  Engine::Ref<Engine::Image> Bg;
  Engine::Ref<Engine::Image> SelectBg;
  Engine::Ref<Engine::Image> ReceivedImage;
  Engine::Ref<Engine::Image> Icon;
  Engine::Ref<Engine::Text> TitleText;
  Engine::Ref<Engine::Text> CountText;
  // Change these two through SetSelect and SetReceived; writing the fields directly leaves the
  // pictures unchanged.
  bool IsSelect = false;
  bool IsReceived = false;

  void SetReceived(bool isReceived);
  void SetSelect(bool isSelect);
};

// The seven-day sign-in: seven day cells and the button that claims today's.
class SignForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(SignForm)
  SignForm() = default;

  void RefreshTextUI() override;
  void RefreshUI();
  void OnOkClickEvent();
  void OnCloseClickEvent();
  const std::vector<SignItemUIData>& Items() const { return DayItems; }

 protected:
  // A clone takes over only the base part; its cells, texts and buttons stay empty until its own
  // OnInit finds them.
  SignForm(const SignForm& other) : MyVQXUGuiForm(other) {}
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;

 private:
  void RefreshDayTitles();
  void OnClaimAnswer(bool ok, int day);

  Engine::Ref<Engine::Button> mCloseBtn;
  Engine::Ref<Engine::Button> mOkBtn;
  std::vector<SignItemUIData> DayItems;
  Engine::Ref<Engine::Text> TitleText;
  Engine::Ref<Engine::Text> OkText;
};

}  // namespace QZ::Main
