/*
 * Prepares a form's canvas, rect and sorting order and controls how it closes. OnInit creates the
 * components and records the authored order, on which OnDepthChanged bases later positions. OnOpen
 * makes a reused form visible and answerable again. Closing goes through UIExtension::CloseUIForm,
 * either at once or from the CloseWait task, and starting a close stops the tasks the form already
 * runs.
 */
#include "game/startup/ui/UGuiForm.h"

#include "engine/assets/Font.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Tasks.h"
#include "engine/task/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/ui/UISorting.h"
#include "game/startup/ui/UIExtension.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/platform/PlatformComponentBase.h"
#include "runtime/ui/FormRect.h"

namespace QZ::Main {

namespace {

Engine::Ref<Engine::Font>& MainFontSlot() {
  static Engine::Ref<Engine::Font> font;
  return font;
}

}  // namespace

// Gives 0 until OnInit has cached the canvas.
int UGuiForm::Depth() const { return m_CachedCanvas ? m_CachedCanvas->sortingOrder() : 0; }

void UGuiForm::SetMainFont(Engine::Font* font) {
  // A null font is ignored, so the font set earlier stays in use.
  if (font != nullptr) MainFontSlot() = font;
}

Engine::Font* UGuiForm::MainFont() { return MainFontSlot().get(); }

void UGuiForm::OnInit(const std::any& userData) {
  UIFormLogic::OnInit(userData);
  m_CachedCanvas = gameObject()->GetOrAddComponent<Engine::Canvas>();
  m_CachedCanvas->SetOverrideSorting(true);
  // Read once, before any depth is applied, so it stays the fixed base of the sums in
  // OnDepthChanged.
  OriginalDepth = m_CachedCanvas->ownSortingOrder();
  m_CanvasGroup = gameObject()->GetOrAddComponent<Engine::CanvasGroup>();

  auto* rect = gameObject()->GetOrAddComponent<Engine::RectTransform>();
  FormRect::Stretch(*rect);
  PlatformComponentBase* platform = GameEntryBase::Platform();
  IsIphoneXDevice = platform != nullptr && platform->IsIphoneX();
  if (IsIphoneXDevice) {
    OpeniPhoneX(rect);
    SetiPhoneXBg(rect);
  }
  gameObject()->GetOrAddComponent<Engine::GraphicRaycaster>();
}

void UGuiForm::OpeniPhoneX(Engine::RectTransform* rect) {
  // Lowers the top edge by 64 units and leaves the other edges alone; this counts on the rect
  // being stretched first.
  if (rect != nullptr) rect->SetOffsetMax(Engine::Vector2(0.0f, -NotchInset));
}

void UGuiForm::SetiPhoneXBg(Engine::RectTransform* rect) {
  if (rect != nullptr) FormRect::RaiseBackground(*rect, NotchInset);
}

void UGuiForm::OnOpen(const std::any& userData) {
  UIFormLogic::OnOpen(userData);
  Engine::Vector3 position = transform()->localPosition();
  // Only z is reset; x and y keep what they had.
  position.z = 0.0f;
  transform()->SetLocalPosition(position);
  if (m_CanvasGroup) m_CanvasGroup->SetAlpha(1.0f);
  IsLeave = false;
}

void UGuiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  const int old = Depth();
  UIFormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
  // The shift is the target order minus the current one. With an authored order of 0, group depth
  // 2 and form depth 3, the target is 10000 + 300 = 10300; from 10100 everything moves by 200.
  // Fifty forms in one group would reach the next group's range, as 50 x 100 = 5000.
  const int delta = OriginalDepth + uiGroupDepth * 5000 + depthInUIGroup * DepthFactor - old;
  Framework::UISorting::ShiftSortingOrders(*gameObject(), delta);
}

void UGuiForm::Close(bool ignoreFade) {
  // Set before the wait as well, so code that tests IsLeave treats the form as closing during the
  // whole second.
  IsLeave = true;
  Engine::StopAllTasks(*this);
  if (ignoreFade) {
    UIExtension::CloseUIForm(GameEntryBase::UI(), this);
  } else {
    WaitClose(1.0f);
  }
}

void UGuiForm::WaitClose(float waitSeconds, std::function<void()> action) {
  // A new wait replaces one still running, and the action of the replaced wait is not run.
  Engine::StopAllTasks(*this);
  if (waitSeconds <= 0.0f) {
    UIExtension::CloseUIForm(GameEntryBase::UI(), this);
    return;
  }
  Engine::StartTask(*this, CloseWait(waitSeconds, std::move(action)));
}

// The parameters are taken by value because the coroutine outlives the call that started it.
Engine::Task UGuiForm::CloseWait(float waitSeconds, std::function<void()> action) {
  co_await Engine::WaitForSeconds{waitSeconds};
  // Runs while the form is still open, so the action can still use it.
  if (action) action();
  UIExtension::CloseUIForm(GameEntryBase::UI(), this);
}

Engine::Task UGuiForm::OpenWait(float waitSeconds, std::function<void()> action) {
  co_await Engine::WaitForSeconds{waitSeconds};
  if (action) action();
}

}  // namespace QZ::Main
