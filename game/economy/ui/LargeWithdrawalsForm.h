#pragma once

#include <any>
#include <optional>

#include "engine/core/Object.h"
#include "game/economy/GetCashManager.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class InputField;
}  // namespace Engine

namespace QZ::Main {

// Takes the payee's name, ID card number and phone number and sends them
// with the withdrawal of the tier it was opened with.
class LargeWithdrawalsForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(LargeWithdrawalsForm)
  LargeWithdrawalsForm() = default;

  void RefreshTextUI() override;
  void OnButtonEvent1();
  void OnButtonEvent2();
  void OnCloseEvent();

  std::optional<GetCashModel> cashModel;

 protected:
  LargeWithdrawalsForm(const LargeWithdrawalsForm& other) : MyVQXUGuiForm(other) {}
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;

 private:
  Engine::Ref<Engine::Button> btn1;
  Engine::Ref<Engine::Button> btn2;
  Engine::Ref<Engine::Button> closeBtn;
  Engine::Ref<Engine::InputField> nameInputField;
  Engine::Ref<Engine::InputField> cardInputField;
  Engine::Ref<Engine::InputField> phoneInputField;
};

}  // namespace QZ::Main
