/*
 * Fills a small reward dialog and closes it when its button is pressed. OnInit finds the widgets
 * by path, OnOpen starts an endless rotation of the light, and OnClose has to stop that rotation
 * again. The numbers in the tips are read from FastWithdrawalManager whenever RefreshTextUI runs,
 * so the dialog keeps no count of its own.
 */
#include "game/economy/ui/FastReceiveForm.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utility/TextFormat.h"
#include "game/economy/FastWithdrawalManager.h"
#include "game/economy/ui/FormBind.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;

void FastReceiveForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = root->Find("Content");
  TitleText = Get<Engine::Text>(root, "Content/Bg/TitleText");
  Image_RewardIcon = Get<Engine::Image>(root, "Content/ContentNode/Icon");
  Text_RewardCount = Get<Engine::Text>(root, "Content/ContentNode/Money");
  Text_Receive = Get<Engine::Text>(root, "Content/ButtonArea/ReceiveBtn/Text");
  EffectLight = Get<Engine::Transform>(root, "Content/Light");
  TipsText1 = Get<Engine::Text>(root, "Content/TipsText1");
  TipsText2 = Get<Engine::Text>(root, "Content/TipsText1/TipsText2");
  Btn_Receive = FormBind::Click(root, "Content/ButtonArea/ReceiveBtn", [this] { OnReveiveClick(); }, this);
}

void FastReceiveForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  PlayBtnSound(OpenSoundId);
  if (Text_Receive) Text_Receive->SetText(GetString("GameForm.GetProp"));
  if (EffectLight) {
    // The turn below is relative, so the angle is reset first; otherwise a reopened dialog would
    // start wherever the light last stopped.
    EffectLight->SetLocalEulerAngles({0, 0, 0});
    Engine::Tweens::LocalRotate(EffectLight.get(), {0, 0, 359}, 6.0f)
        .SetRelative()
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Restart);
  }
}

void FastReceiveForm::OnClose(bool isShutdown, const std::any& userData) {
  // The rotation loops without end and would go on driving the light after closing if it were not
  // killed here.
  if (EffectLight) Engine::Tweens::KillAll(EffectLight.get());
  MyVQXUGuiForm::OnClose(isShutdown, userData);
}

// The first tip shows the chips held now, the second the number needed in full.
void FastReceiveForm::RefreshTextUI() {
  const int count = FastWithdrawalManager::Instance().UserData().Count;
  if (TitleText) TitleText->SetText(GetString("FastReceiveForm.Title"));
  if (Text_Receive) Text_Receive->SetText(GetString("FastReceiveForm.Text_Receive"));
  if (TipsText1) TipsText1->SetText(Framework::TextFormat::Format(GetString("FastReceiveForm.TipsText1"), count));
  if (TipsText2) {
    TipsText2->SetText(
        Framework::TextFormat::Format(GetString("FastReceiveForm.TipsText2"), FastWithdrawalManager::MaxCount));
  }
}

// The button credits nothing; it only plays the click sound and closes the dialog.
void FastReceiveForm::OnReveiveClick() {
  PlayBtnSound(ButtonSoundId);
  Close(true);
}

}  // namespace QZ::Main
