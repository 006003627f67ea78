#include "game/economy/ui/LargeWithdrawalsForm.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/economy/CashNotice.h"
#include "game/economy/ui/FormBind.h"

namespace QZ::Main {

using FormFind::Get;

namespace {

std::string Trimmed(const Engine::Ref<Engine::InputField>& field) {
  return field ? FormBind::Trim(field->text()) : std::string();
}

}  // namespace

void LargeWithdrawalsForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = root->Find("BgImage");
  nameInputField = Get<Engine::InputField>(root, "BgImage/LayoutNode/NameInputField");
  cardInputField = Get<Engine::InputField>(root, "BgImage/LayoutNode/CardInputField");
  phoneInputField = Get<Engine::InputField>(root, "BgImage/LayoutNode/PhoneInputField");
  btn1 = FormBind::Click(root, "BgImage/Button1", [this] { OnButtonEvent1(); }, this);
  btn2 = FormBind::Click(root, "BgImage/Button2", [this] { OnButtonEvent2(); }, this);
  closeBtn = FormBind::Click(root, "BgImage/CloseButton", [this] { OnCloseEvent(); }, this);
}

void LargeWithdrawalsForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  const GetCashModel* tier = std::any_cast<GetCashModel>(&userData);
  cashModel = tier ? std::optional<GetCashModel>(*tier) : std::nullopt;
}

void LargeWithdrawalsForm::RefreshTextUI() {
  const Engine::Transform* root = transform();
  const std::pair<const char*, const char*> labels[] = {
      {"BgImage/LayoutNode/NameInputField/Placeholder", "LargeWithdrawalsForm.Name"},
      {"BgImage/LayoutNode/CardInputField/Placeholder", "LargeWithdrawalsForm.Card"},
      {"BgImage/LayoutNode/PhoneInputField/Placeholder", "LargeWithdrawalsForm.Phone"},
      {"BgImage/Button1/Text", "Common.Back"},
      {"BgImage/Button2/Text", "Common.Ok"},
  };
  for (const auto& [path, key] : labels)
    if (auto label = Get<Engine::Text>(root, path)) label->SetText(FormFind::GetString(key));
}

void LargeWithdrawalsForm::OnButtonEvent1() { Close(true); }
void LargeWithdrawalsForm::OnCloseEvent() { Close(true); }

void LargeWithdrawalsForm::OnButtonEvent2() {
  const std::string name = Trimmed(nameInputField);
  const std::string card = Trimmed(cardInputField);
  const std::string phone = Trimmed(phoneInputField);
  if (name.empty()) return FormBind::Toast("请输入名字");
  if (card.empty()) return FormBind::Toast("请输入身份证号");
  if (phone.empty()) return FormBind::Toast("请输入手机号");
  // One request at a time: the form stays open while it runs.
  if (IsClickBtn) return;
  const std::string taskId = cashModel ? TextOf(cashModel->WithdrawData.getId) : std::string();
  if (taskId.empty()) {
    // Nothing can be sent for this tier: say so rather than claim a request.
    CashNotice::Show("GetCashForm.WithdrawalFail");
    return;
  }
  IsClickBtn = true;
  GetCashManager::Instance().ExtremeWithdrawLarge(
      false, taskId, name, card, phone,
      [self = Engine::Ref<LargeWithdrawalsForm>(this)](bool) {
        if (self) self->IsClickBtn = false;
      },
      true);
}

}  // namespace QZ::Main
