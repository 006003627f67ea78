/*
 * Turns start-up events into tips, a moving bar and the hand-over from login to game. Start
 * subscribes OnStep, which mostly sets flags that later frames act on: LoadResource starts the
 * fill and LoginInit starts the login ticks in Update. The login's end action calls OnLoginEnd,
 * which starts the last fill in LateUpdate. Once the bar is full, CloseLoading is fired and comes
 * back through OnStep, which hides the layer and leads on.
 */
#include "game/startup/ui/LoadingLayer.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/event/EventHandler.h"
#include "framework/setting/SettingComponent.h"
#include "game/platform/LoginLogicData.h"
#include "game/startup/CommandHandler.h"
#include "game/startup/GameEntry.h"
#include "game/startup/UpdateResourceEventArgs.h"
#include "game/startup/procedure/StartupDialog.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/event/QZNotification.h"

namespace QZ::Main {

namespace {

// The bar while the resources load: quick to a half, then slower and slower.
float FillStep(float fill, float delta) {
  // Times for each stretch: 0 to 0.5 takes 1 second, 0.5 to 0.8 takes 2.1 seconds, and 0.8 to 0.9,
  // where LateUpdate stops, takes 2 more.
  if (fill < 0.5f) return fill + delta * 0.5f;
  if (fill < 0.8f) return fill + delta / 7.0f;
  return fill + delta / 20.0f;
}

// Loading alone does not fill the bar beyond about this point; the rest is left to the fill after
// login.
constexpr float kFillEnd = 0.9f;

}  // namespace

// The special members are defined here because the header only declares LoginLogicData, and the
// unique_ptr needs the complete type to destroy it.
LoadingLayer::LoadingLayer() = default;
// Copies the base alone: the login data cannot be copied, and Start finds the widgets and
// subscribes for each instance itself.
LoadingLayer::LoadingLayer(const LoadingLayer& other) : Engine::Behaviour(other) {}
LoadingLayer::~LoadingLayer() = default;

void LoadingLayer::Start() {
  if (auto* canvas = gameObject()->GetComponent<Engine::Canvas>()) canvas->SetSortingOrder(kSortingOrder);
  QZNotification::AddNotification(UpdateResourceEventArgs::EventId(),
                                  Framework::EventHandler(this, &LoadingLayer::OnStep));
  subscribed_ = true;
  Engine::Transform* self = transform();
  if (Engine::Transform* node = self->Find("LoadSlider")) LoadNode = node->gameObject();
  if (Engine::Transform* fill = self->Find("LoadSlider/Fill Area/Fill")) {
    LoadSlider = fill->gameObject()->GetComponent<Engine::Image>();
  }
  if (Engine::Transform* tip = self->Find("ProgressTxt")) TipText = tip->gameObject()->GetComponent<Engine::Text>();
  if (TipText) TipText->gameObject()->SetActive(false);
  SetFill(0.0f);
  if (LoadNode) LoadNode->SetActive(false);
  if (Framework::SettingComponent* settings = GameEntry::Setting()) {
    if (const QZConfigComponent* config = GameEntry::QZConfig()) settings->SetInt("CodeVersion", config->CodeVersion);
  }
  mLoginLogicData = std::make_unique<LoginLogicData>();
  mLoginLogicData->InitData();
  // The layer owns the login data, so the captured pointer stays valid as long as this action is
  // stored there.
  mLoginLogicData->LoginEndAction = [this] { OnLoginEnd(); };
  mInLogin = false;
}

void LoadingLayer::OnDisable() {
  // Start may not have run yet, or the handler may already be gone; the flag keeps removal paired
  // with one registration.
  if (!subscribed_) return;
  QZNotification::RemoveNotification(UpdateResourceEventArgs::EventId(),
                                     Framework::EventHandler(this, &LoadingLayer::OnStep));
  subscribed_ = false;
}

void LoadingLayer::Update() {
  if (mInLogin && mLoginLogicData) mLoginLogicData->OnUpdate();
}

// Both routines step at the end of the frame and only raise the fill.
void LoadingLayer::LateUpdate() {
  const float delta = Engine::Time::deltaTime();
  if (filling_) {
    if (Fill() < kFillEnd) {
      SetFill(FillStep(Fill(), delta));
    } else {
      filling_ = false;
    }
  }
  // Checked apart from the loading fill, so if both flags are set both steps add up in the same
  // frame. A bar stopped at 0.6 needs another 0.4 seconds.
  if (ending_) {
    if (Fill() < 1.0f) {
      SetFill(Fill() + delta);
    } else {
      // Reached one frame after the bar became full. The flag is cleared before firing, so this
      // fill closes the screen once.
      ending_ = false;
      if (LoadNode) LoadNode->SetActive(false);
      if (TipText) TipText->gameObject()->SetActive(false);
      UpdateResourceEventArgs::Fire(this, UpdateResourceEventType::CloseLoading);
    }
  }
}

void LoadingLayer::OnLoginEnd() {
  // Two flags are needed: ending_ drops when the bar is full, while loginEnded_ lasts until OnStep
  // receives CloseLoading and tells that close from an earlier one.
  ending_ = true;
  loginEnded_ = true;
}

void LoadingLayer::ShowTip(const std::string& text) {
  if (!TipText) return;
  // Start hides the text, so the first tip has to switch it on.
  if (!TipText->gameObject()->activeSelf()) TipText->gameObject()->SetActive(true);
  TipText->SetText(text);
}

float LoadingLayer::Fill() const { return LoadSlider ? LoadSlider->fillAmount() : 0.0f; }

const std::string& LoadingLayer::Tip() const {
  // The function returns a reference, so the empty result has to outlive the call.
  static const std::string none;
  return TipText ? TipText->text() : none;
}

void LoadingLayer::SetFill(float value) {
  if (LoadSlider) LoadSlider->SetFillAmount(value);
}

void LoadingLayer::OnStep(const void*, const Framework::GameEventArgs& e) {
  switch (static_cast<const UpdateResourceEventArgs&>(e).EventType) {
    // The cast above relies on OnStep being registered only for the UpdateResourceEventArgs id.
    case UpdateResourceEventType::UpdateBuildInfo:
      ShowTip(StartupDialog::Text("Loading.GetUpdateConfig"));
      break;
    case UpdateResourceEventType::UpdateResourceFile:
      ShowTip(StartupDialog::Text("Loading.GetResourceList"));
      break;
    case UpdateResourceEventType::CheckResourceFile:
      ShowTip(StartupDialog::Text("Loading.CheckResourceList"));
      break;
    case UpdateResourceEventType::UpdateResource:
      ShowTip(StartupDialog::Text("Loading.UpdateResource"));
      break;
    case UpdateResourceEventType::LoadResource:
      ShowTip(StartupDialog::Text("Loading.LoadResourceTip"));
      if (LoadNode) LoadNode->SetActive(true);
      filling_ = true;
      break;
    case UpdateResourceEventType::LoadResourceFinish:
      // The bar stays where it is; OnLoginEnd later continues from that value.
      filling_ = false;
      break;
    case UpdateResourceEventType::CloseLoading:
      gameObject()->SetActive(false);
      CommandHandler::TestProperties();
      // Only the close that ends the login leads on, and only once.
      if (loginEnded_) {
        // Cleared before the call, so a CloseLoading raised during LoadingEnd does not lead on
        // again.
        loginEnded_ = false;
        LoginLogicData::LoadingEnd();
      }
      break;
    case UpdateResourceEventType::LoginInit:
      // From the next Update on, the login is ticked; OnStep does not switch this off again.
      mInLogin = true;
      ShowTip(StartupDialog::Text("LoginForm.Tips.Text"));
      break;
    default:
      break;
  }
}

}  // namespace QZ::Main
