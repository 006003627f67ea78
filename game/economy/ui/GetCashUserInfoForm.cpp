#include "game/economy/ui/GetCashUserInfoForm.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/economy/CashNotice.h"
#include "game/economy/GetCashManager.h"
#include "game/economy/ui/FormBind.h"
#include "game/lobby/ReviewForm.h"
#include "game/match/GameDataManager.h"
#include "game/match/PlayerManager.h"
#include "game/platform/AdManager.h"
#include "game/platform/QZTalkingDataManager.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;
using FormFind::SetActive;

namespace {

void SetText(const Engine::Ref<Engine::Text>& label, const std::string& key) {
  if (label) label->SetText(GetString(key));
}

std::string TextOfField(const Engine::Ref<Engine::InputField>& field) { return field ? field->text() : std::string(); }

void OnEvent(const char* name) { QZTalkingDataManager::Instance().OnEvent(name, true); }

}  // namespace

void GetCashUserInfoForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  Title = Get<Engine::Text>(root, "Content/Title/Text");
  Desc = Get<Engine::Text>(root, "Content/Desc");
  Text1 = Get<Engine::Text>(root, "Content/Text1");
  OkBtnText = Get<Engine::Text>(root, "Content/OkBtn/Text");
  InputField1 = Get<Engine::InputField>(root, "Content/InputField1");
  PlaceholderText1 = Get<Engine::Text>(root, "Content/InputField1/Placeholder");
  InputField2 = Get<Engine::InputField>(root, "Content/InputField2");
  PlaceholderText2 = Get<Engine::Text>(root, "Content/InputField2/Placeholder");
  SelectBtnImage1 = Get<Engine::GameObject>(root, "Content/Button1/Image");
  SelectBtnImage2 = Get<Engine::GameObject>(root, "Content/Button2/Image");
  OkBtn = FormBind::Click(root, "Content/OkBtn", [this] { OnOkBtnEvent(); }, this);
  SelectBtn1 = FormBind::Click(root, "Content/Button1", [this] { OnSelectBtnEvent("DANA"); }, this);
  SelectBtn2 = FormBind::Click(root, "Content/Button2", [this] { OnSelectBtnEvent("OVO"); }, this);
  CloseBtn = FormBind::Click(root, "Content/Title/Btn_Close", [this] { OnCloseClick(); }, this);
}

void GetCashUserInfoForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  const std::string* missionId = std::any_cast<std::string>(&userData);
  MissionId = missionId ? *missionId : std::string();
  SelectType = "DANA";
  ReloadSelectView();
}

void GetCashUserInfoForm::RefreshTextUI() {
  SetText(Title, "GetCashUserInfoForm.Title");
  SetText(Desc, "GetCashUserInfoForm.Desc");
  SetText(Text1, "GetCashUserInfoForm.SubTitle");
  SetText(OkBtnText, "GetCashUserInfoForm.OKBtn.Title");
  SetText(PlaceholderText1, "GetCashUserInfoForm.InputField1.PlaceholderText1");
  SetText(PlaceholderText2, "GetCashUserInfoForm.InputField2.PlaceholderText2");
}

void GetCashUserInfoForm::ReloadSelectView() {
  SetActive(SelectBtnImage1, SelectType == "DANA");
  SetActive(SelectBtnImage2, SelectType != "DANA");
}

void GetCashUserInfoForm::OnSelectBtnEvent(const std::string& type) {
  SelectType = type;
  ReloadSelectView();
}

void GetCashUserInfoForm::OnOkBtnEvent() {
  PlayBtnSound(ButtonSoundId);
  // Checked after trimming, so that an account or name of blanks is refused
  // rather than stored and sent empty.
  std::string account = TextOfField(InputField1);
  account.erase(std::remove_if(account.begin(), account.end(),
                               [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }),
                account.end());
  if (account.empty()) {
    FormBind::Toast(GetString("GetCashUserInfoForm.Tips.AccountEmpty"));
    return;
  }
  const std::string name = FormBind::Trim(TextOfField(InputField2));
  if (name.empty()) {
    FormBind::Toast(GetString("GetCashUserInfoForm.Tips.NameEmpty"));
    return;
  }
  if (IsClickBtn) return;
  IsClickBtn = true;
  PlayerManager::Instance().SetGlobalAccount(account, name, SelectType);
  if (MissionId == "FirstWithdraw") {
    AdManager::Instance().ShowAd(QZMaxAdCallData::CreateByShow(AdsType::AT_RewardVideo, "", 0, 0),
                                 [self = Engine::Ref<GetCashUserInfoForm>(this)](bool ok, const QZAdResultsData*) {
                                   if (!self) return;
                                   if (ok) {
                                     self->WithdrawalEvent(false);
                                   } else {
                                     self->IsClickBtn = false;
                                   }
                                 });
  } else if (MissionId == "PiggyBankWithdraw1" || MissionId == "PiggyBankWithdraw2") {
    WithdrawalEvent(false);
  } else {
    IsClickBtn = false;  // no other task is withdrawn from here
  }
}

void GetCashUserInfoForm::WithdrawalEvent(bool gotoLocal) {
  GetCashManager::Instance().ExtremeWithdrawQuick(
      gotoLocal, MissionId,
      [self = Engine::Ref<GetCashUserInfoForm>(this)](bool ok) {
        const bool guided = GameDataManager::Instance().TempCompleteGameGuide;
        if (ok) {
          if (guided) {
            OnEvent("New_InfoFillSuccesss");
            OnEvent("New_WithdrawSuccess");
          }
          OnEvent("WithdrawSuccess");
          CashNotice::Show("GetCashForm.WithdrawalTip", [] { ReviewForm::ShowOnce(); });
          if (self) self->Close(true);
        } else {
          if (guided) {
            OnEvent("New_InfoFillFail");
            OnEvent("New_WithdrawFail");
          }
          OnEvent("WithdrawFail");
          PlayerManager::Instance().SetGlobalAccount("", "", "");
          CashNotice::Show("GetCashForm.WithdrawalFail");
        }
        if (self) self->IsClickBtn = false;
      },
      false);
}

}  // namespace QZ::Main
