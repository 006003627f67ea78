/*
 * Offers the rating prompt and acts on the chosen score. ShowOnce decides whether the form opens
 * at all; OnInit then binds the controls, and OnOpen resets the score. Star taps change the score
 * and redraw the stars, and OK reads it to choose between the store review and a notice. Both
 * kinds of tap share the IsClickBtn flag, so one arriving too soon after another is dropped.
 */
#include "game/lobby/ReviewForm.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Tasks.h"
#include "engine/task/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/setting/SettingComponent.h"
#include "game/platform/GooglePayCoreManager.h"
#include "game/startup/localization/LocalizationManager.h"
#include "game/startup/ui/ConfirmFormData.h"
#include "game/startup/ui/GameForms.h"
#include "runtime/config/GameEntryBase.h"

namespace QZ::Main {

namespace {

// A path that leads nowhere gives null, so each control is tested before use and a template may
// lack it.
template <class T>
Engine::Ref<T> Find(Engine::Transform* root, const std::string& path) {
  Engine::Transform* node = root->Find(path);
  return node == nullptr ? nullptr : node->gameObject()->GetComponent<T>();
}

void SetText(const Engine::Ref<Engine::Text>& label, const std::string& key) {
  if (label) label->SetText(LocalizationManager::Instance().GetString(key));
}

}  // namespace

void ReviewForm::ShowOnce() {
  Framework::SettingComponent* setting = GameEntryBase::Setting();
  // Without the setting component nothing opens, as the offer could not be recorded.
  if (setting == nullptr || setting->GetBool(ShowReviewKey, false)) return;
  // Saved at once: the prompt is offered once per install, even if the game stops now.
  setting->SetBool(ShowReviewKey, true);
  setting->Save();
  GameForms::Open(UIFormId::ReviewForm, {}, UiFormOpenType::Immediately);
}

void ReviewForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = root->Find("Main");
  CloseBtn = Find<Engine::Button>(root, "Main/Title/Btn_Close");
  OkBtn = Find<Engine::Button>(root, "Main/ButtonArea/Confirm");
  OkBtnText = Find<Engine::Text>(root, "Main/ButtonArea/Confirm/Text");
  Title = Find<Engine::Text>(root, "Main/Title/Text");
  Text1 = Find<Engine::Text>(root, "Main/Text");
  for (int n = 1; n <= StarCount; ++n) {
    const std::string path = "Main/Content/ReviewStarNode_" + std::to_string(n);
    // The number is captured by value, so each star reports its own score and not the loop's last
    // one.
    if (Engine::Ref<Engine::Button> star = Find<Engine::Button>(root, path))
      star->onClick.AddListener([this, n] { OnStarBtn(n); }, this);
    Engine::Transform* lit = root->Find(path + "/Image");
    // Nodes are numbered from 1, the array from 0. A missing node leaves a null entry that
    // RefreshStars skips.
    litStars_[static_cast<size_t>(n - 1)] = lit == nullptr ? nullptr : lit->gameObject();
  }
  if (OkBtn) OkBtn->onClick.AddListener([this] { OnOkBtn(); }, this);
  if (CloseBtn) CloseBtn->onClick.AddListener([this] { OnCloseClick(); }, this);
}

void ReviewForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  // OK without a star tap therefore counts as five stars.
  mScore = StarCount;
  RefreshStars();
}

void ReviewForm::OnClose(bool isShutdown, const std::any& userData) { MyVQXUGuiForm::OnClose(isShutdown, userData); }

void ReviewForm::RefreshTextUI() {
  SetText(OkBtnText, "Common.Ok");
  SetText(Title, "ReviewForm.Title");
  SetText(Text1, "ReviewForm.Title1");
}

void ReviewForm::RefreshStars() {
  for (int n = 1; n <= StarCount; ++n) {
    // A score of 3 lights stars 1 to 3 and turns off 4 and 5.
    if (const Engine::Ref<Engine::GameObject>& lit = litStars_[static_cast<size_t>(n - 1)]) lit->SetActive(mScore >= n);
  }
}

Engine::Task ReviewForm::ClearClickAfterGap() {
  // Suspends only this task, not the caller: OnStarBtn carries on and redraws while the gap runs.
  co_await Engine::WaitForSeconds{StarClickGap};
  IsClickBtn = false;
}

void ReviewForm::OnStarBtn(int score) {
  PlayBtnSound(ButtonSoundId);
  // Tested after the sound, so a dropped tap is still heard.
  if (IsClickBtn) return;
  IsClickBtn = true;
  Engine::StartTask(*this, ClearClickAfterGap());
  mScore = score;
  RefreshStars();
}

void ReviewForm::OnOkBtn() {
  PlayBtnSound(ButtonSoundId);
  if (IsClickBtn) return;
  // Turns away a second tap while the form is closing.
  IsClickBtn = true;
  if (mScore > 3) {
    GooglePayCoreManager::Instance().GotoReview();
    Close(true);
    return;
  }
  Close(true);
  GameForms::Open(UIFormId::QZConfirmForm,
                  ConfirmFormData(LocalizationManager::Instance().GetString("ReviewForm.NotGotoReview"), nullptr, true,
                                  LocalizationManager::Instance().GetString("Common.Ok"), "Tips", "Cancal"),
                  UiFormOpenType::Immediately);
}

}  // namespace QZ::Main
