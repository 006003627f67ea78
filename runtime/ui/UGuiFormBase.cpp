/*
 * Prepares a form's object for display and binds callbacks to controls found by child path.
 * InitForm has to run first: it caches the canvas that Depth reads and the canvas group that
 * OnOpen makes opaque, and until then both are skipped through null checks. The three listener
 * helpers share ChildControl, which finds or adds the control.
 */
#include "runtime/ui/UGuiFormBase.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/platform/PlatformComponentBase.h"
#include "runtime/ui/FormRect.h"

namespace QZ {

namespace {

// The child's component T, added by `add` when missing and isAutoAdd.
template <class T>
T* ChildControl(Engine::Transform* root, const std::string& path, bool isAutoAdd, const std::function<void(T&)>& add) {
  // A missing child gives null whatever isAutoAdd says: components are added, child objects are
  // not.
  Engine::Transform* child = root->Find(path);
  if (child == nullptr) return nullptr;
  T* control = child->gameObject()->GetComponent<T>();
  if (control == nullptr && isAutoAdd) {
    control = child->gameObject()->AddComponent<T>();
    // Runs only for a control created here, so one that already exists keeps its own settings.
    if (add) add(*control);
  }
  return control;
}

}  // namespace

int UGuiFormBase::Depth() const { return m_CachedCanvas ? m_CachedCanvas->sortingOrder() : 0; }

void UGuiFormBase::InitForm() {
  m_CachedCanvas = gameObject()->GetOrAddComponent<Engine::Canvas>();
  m_CachedCanvas->SetOverrideSorting(true);
  OriginalDepth = m_CachedCanvas->ownSortingOrder();
  m_CanvasGroup = gameObject()->GetOrAddComponent<Engine::CanvasGroup>();
  auto* rect = gameObject()->GetOrAddComponent<Engine::RectTransform>();
  // Comes before the notch step, which then changes only the upper right offset of the stretched
  // rect.
  FormRect::Stretch(*rect);
  if (IsBangsHeight) {
    PlatformComponentBase* platform = GameEntryBase::Platform();
    IsIphoneXDevice = platform != nullptr && platform->IsIphoneX();
    if (IsIphoneXDevice) {
      // Lowers the top edge by 44 units; the background is passed the same height.
      rect->SetOffsetMax(Engine::Vector2(0.0f, -mBangsHeight));
      FormRect::RaiseBackground(*rect, mBangsHeight);
    }
  }
  gameObject()->GetOrAddComponent<Engine::GraphicRaycaster>();
}

void UGuiFormBase::OnOpen(const std::any& userData) {
  UIFormLogic::OnOpen(userData);
  Engine::Vector3 position = transform()->localPosition();
  position.z = 0.0f;
  transform()->SetLocalPosition(position);
  // Resets whatever alpha an earlier showing left behind, so a form that is opened again starts
  // fully visible.
  if (m_CanvasGroup) m_CanvasGroup->SetAlpha(1.0f);
  IsLeave = false;
}

Engine::Button* UGuiFormBase::AddButtonListener(const std::string& path, std::function<void()> callBack,
                                                bool isAutoAdd) {
  Engine::Button* button = ChildControl<Engine::Button>(transform(), path, isAutoAdd, [](Engine::Button& b) {
    b.transition = Engine::Selectable::Transition::None;
  });
  // Each call adds one more listener, so binding the same path twice runs both callbacks. Without
  // a callBack the button is still returned.
  if (button != nullptr && callBack) button->onClick.AddListener(std::move(callBack), this);
  return button;
}

Engine::Slider* UGuiFormBase::AddSliderListener(const std::string& path, std::function<void(float)> callBack,
                                                bool isAutoAdd) {
  Engine::Slider* slider = ChildControl<Engine::Slider>(transform(), path, isAutoAdd, {});
  if (slider != nullptr && callBack) slider->onValueChanged.AddListener(std::move(callBack), this);
  return slider;
}

Engine::Toggle* UGuiFormBase::AddToggleListener(const std::string& path, std::function<void(bool)> callBack,
                                                bool isAutoAdd) {
  Engine::Toggle* toggle = ChildControl<Engine::Toggle>(transform(), path, isAutoAdd, {});
  if (toggle != nullptr && callBack) toggle->onValueChanged.AddListener(std::move(callBack), this);
  return toggle;
}

}  // namespace QZ
