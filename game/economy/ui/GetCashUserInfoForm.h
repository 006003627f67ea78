#pragma once

#include <any>
#include <string>

#include "engine/core/Object.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace Engine

namespace QZ::Main {

// Takes the payee's e-wallet account and name (wallet "DANA" or "OVO"),
// stores them in the profile and sends the withdrawal of the task it was
// opened for, always on the platform account.
class GetCashUserInfoForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(GetCashUserInfoForm)
  GetCashUserInfoForm() = default;

  void RefreshTextUI() override;
  void ReloadSelectView();
  void OnSelectBtnEvent(const std::string& type);
  void OnOkBtnEvent();
  void WithdrawalEvent(bool gotoLocal);

  std::string SelectType;
  std::string MissionId;

 protected:
  GetCashUserInfoForm(const GetCashUserInfoForm& other) : MyVQXUGuiForm(other) {}
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;

 private:
  Engine::Ref<Engine::Text> Title;
  Engine::Ref<Engine::Text> Desc;
  Engine::Ref<Engine::Text> Text1;
  Engine::Ref<Engine::Button> OkBtn;
  Engine::Ref<Engine::Text> OkBtnText;
  Engine::Ref<Engine::InputField> InputField1;
  Engine::Ref<Engine::Text> PlaceholderText1;
  Engine::Ref<Engine::InputField> InputField2;
  Engine::Ref<Engine::Text> PlaceholderText2;
  Engine::Ref<Engine::Button> SelectBtn1;
  Engine::Ref<Engine::GameObject> SelectBtnImage1;
  Engine::Ref<Engine::Button> SelectBtn2;
  Engine::Ref<Engine::GameObject> SelectBtnImage2;
  Engine::Ref<Engine::Button> CloseBtn;
};

}  // namespace QZ::Main
