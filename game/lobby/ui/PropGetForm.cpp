/*
 * Offers props and runs the actions that the opener supplied in PropGetFormData. OnInit finds the
 * widgets and hides the icon template; OnOpen copies the opener's data, builds the icons and
 * starts the button and hand animations; OnClose stops the animations and removes the icons. The
 * normal button runs its action and closes at once, while the advert button waits for the advert's
 * answer and then either opens the receipt or runs the advert action.
 */
#include "game/lobby/ui/PropGetForm.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/lobby/ui/DialogLoops.h"
#include "game/lobby/ui/PropIcons.h"
#include "game/match/ui/FormFind.h"
#include "game/platform/AdManager.h"
#include "game/platform/QZMaxAdCallData.h"
#include "game/startup/ui/GameForms.h"

namespace QZ::Main {

using FormFind::Get;

void PropGetForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = root->Find("Content");
  Title_Text = Get<Engine::Text>(root, "Content/Tltle/BaseText");
  GetButton = Get<Engine::Button>(root, "Content/ButtonArea/GetBtn");
  Get_Text = Get<Engine::Text>(root, "Content/ButtonArea/GetBtn/Text");
  ADGetButton = Get<Engine::Button>(root, "Content/ButtonArea/ADGetBtn");
  ADGet_Text = Get<Engine::Text>(root, "Content/ButtonArea/ADGetBtn/Text");
  HandIcon = Get<Engine::Transform>(root, "Content/ButtonArea/HandIcon");
  propTemp = Get<Engine::GameObject>(root, "Content/Content/IconTemp");
  Content = Get<Engine::Transform>(root, "Content/Content");
  FormFind::SetActive(propTemp, false);
  if (GetButton) GetButton->onClick.AddListener([this] { OnGetClick(); }, this);
  if (ADGetButton) ADGetButton->onClick.AddListener([this] { OnADGetClick(); }, this);
}

void PropGetForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  const auto* data = std::any_cast<PropGetFormData>(&userData);
  // The pointer form of std::any_cast gives null for another type instead of throwing, so opening
  // without an offer shows default data, not what the previous offer left behind.
  formData = data ? *data : PropGetFormData{};
  PropIcons::Build(propTemp, Content.get(), formData.Types, propTs);
  if (Title_Text) Title_Text->SetText(formData.TitleTxt);
  if (Get_Text) Get_Text->SetText(formData.NormalTxt);
  if (ADGet_Text) ADGet_Text->SetText(formData.AdTxt);
  if (ADGetButton) DialogLoops::PulseButton(ADGetButton->transform());
  DialogLoops::SwingHand(HandIcon.get());
}

void PropGetForm::OnClose(bool isShutdown, const std::any& userData) {
  if (ADGetButton) DialogLoops::Stop(ADGetButton->transform());
  DialogLoops::Stop(HandIcon.get());
  // PropIcons::Build appends to propTs, so the icons have to go on each close; otherwise reopening
  // would show the old ones along with the new.
  PropIcons::Clear(propTs);
  MyVQXUGuiForm::OnClose(isShutdown, userData);
}

void PropGetForm::OnGetClick() {
  PlayBtnSound(ButtonSoundId);
  if (formData.NormalAction) formData.NormalAction();
  Close(true);
}

void PropGetForm::OnADGetClick() {
  PlayBtnSound(ButtonSoundId);
  if (IsClickBtn) return;
  IsClickBtn = true;
  const Engine::Ref<PropGetForm> self(this);
  AdManager::Instance().ShowAd(QZMaxAdCallData::CreateByShow(AdsType::AT_RewardVideo, "", 0, 0),
                               [self](bool watched, const QZAdResultsData*) {
                                 if (!self) return;
                                 self->IsClickBtn = false;
                                 // IsClickBtn is already clear at this point, so after an
                                 // unfinished advert the form stays open and the button works
                                 // again.
                                 if (!watched) return;
                                 // The copy keeps the types and the action usable while they run,
                                 // even if the form's own data is replaced meanwhile.
                                 const PropGetFormData data = self->formData;
                                 if (data.IsShowReceive) {
                                   PropReceiveFormData receive;
                                   receive.Types = data.Types;
                                   // The action is handed on, not run here: the receipt's button
                                   // calls it. NeedAdd makes that same button add the props, which
                                   // this form has not put into the stock.
                                   receive.GetAction = data.AdAction;
                                   receive.NeedAdd = true;
                                   GameForms::Open(UIFormId::PropReceiveForm, std::any(receive),
                                                   UiFormOpenType::Immediately);
                                 } else if (data.AdAction) {
                                   data.AdAction();
                                 }
                                 self->Close(true);
                               });
}

}  // namespace QZ::Main
