/*
 * Opens, finds and closes forms by their data table id, and animates UI values over time. A row
 * gives the asset path and group, and the UI component does the actual work. Forms of the "Third"
 * group show one at a time: OpenUIForm closes a gate in the shared state, and closing such a form
 * leads to ShowNextForm, which reopens the gate and opens the next waiting entry. AwaitOpenUIForm
 * stores a promise that the two event handlers settle by serial id. The fades and slides all run
 * on StepTo.
 */
#include "game/startup/ui/UIExtension.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "framework/base/Log.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/ui/OpenUIFormFailureEventArgs.h"
#include "framework/ui/OpenUIFormSuccessEventArgs.h"
#include "framework/ui/UIComponent.h"
#include "game/startup/tables/QZUIFormInfo.h"
#include "game/startup/ui/UGuiForm.h"
#include "game/startup/ui/UIFormIdName.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/core/EngineRun.h"
#include "runtime/event/QZNotification.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/AssetUtility.h"

namespace QZ::Main {

namespace {

constexpr const char* kCloneSuffix = "(Clone)";

// The clamp keeps a late frame from passing the end: from 0 to 10 at t 1.2 gives 10, not 12.
float Lerp01(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

UIExtension::StaticState& UIExtension::State() {
  static StaticState state;
  // The second static registers the reset hook once, on the first call. The hook puts back a fresh
  // state for a new engine run, since statics would otherwise carry the gate and waiting entries
  // over.
  static const bool registered = [] {
    OnNewEngineRun([] { state = StaticState{}; });
    return true;
  }();
  (void)registered;
  return state;
}

std::string UIExtension::AssetPath(const QZUIFormInfo& row) {
  return AssetUtility::GetUIFormAsset(row.AssetName, row.ModuleName, "UI");
}

bool UIExtension::IsInThirdGroup(const Framework::UIForm& form) {
  // A form that belongs to no group counts as not being in it.
  return form.UIGroup() != nullptr && form.UIGroup()->Name() == kThirdGroup;
}

// Null stands alike for no table component, no loaded table and no such row; callers treat each as
// an unknown form.
const QZUIFormInfo* UIExtension::GetUIFormInfo(int uiFormId) {
  const Framework::DataTableComponent* tables = GameEntryBase::DataTable();
  if (tables == nullptr) return nullptr;
  const auto* table = tables->GetDataTable<QZUIFormInfo>();
  return table == nullptr ? nullptr : table->GetDataRow(uiFormId);
}

std::optional<int> UIExtension::OpenUIForm(Framework::UIComponent* uiComponent, UIFormId uiFormId,
                                           std::any userData) {
  return OpenUIForm(uiComponent, static_cast<int>(uiFormId), std::move(userData));
}

// Each refusal returns an empty optional, and all checks come before the gate is touched. A
// missing row or group is logged; a closed gate or an instance that already exists is refused
// silently, as these can happen in normal use.
std::optional<int> UIExtension::OpenUIForm(Framework::UIComponent* uiComponent, int uiFormId, std::any userData) {
  const QZUIFormInfo* row = GetUIFormInfo(uiFormId);
  if (row == nullptr) {
    QZDebug::LogWarning("Can not load UI form '" + std::to_string(uiFormId) + "' from data table.");
    return std::nullopt;
  }
  if (uiComponent == nullptr) return std::nullopt;
  const bool third = row->UIGroupName == kThirdGroup;
  if (third && State().IsShowForm) return std::nullopt;

  const std::string asset = AssetPath(*row);
  // A form still loading counts as well as an open one, so two quick calls do not produce two
  // instances.
  if (!row->AllowMultiInstance && (uiComponent->IsLoadingUIForm(asset) || uiComponent->HasUIForm(asset))) {
    return std::nullopt;
  }
  if (!uiComponent->HasUIGroup(row->UIGroupName)) {
    QZDebug::LogWarning("UI group '" + row->UIGroupName + "' of UI form '" + std::to_string(uiFormId) +
                        "' does not exist.");
    return std::nullopt;
  }
  // The "Third" gate closes only for a form that really opens: a refused open
  // would otherwise keep every later "Third" form out until some other one closes.
  if (third) State().IsShowForm = true;
  return uiComponent->OpenUIForm(asset, row->UIGroupName, row->PauseCoveredUIForm, std::move(userData));
}

void UIExtension::CloseUIForm(Framework::UIComponent* uiComponent, UIFormId uiFormId) {
  // The lookup passes through GetUIForm, so a form whose logic is not a UGuiForm also ends in the
  // warning.
  UGuiForm* form = GetUIForm(uiComponent, uiFormId);
  if (form == nullptr) {
    Framework::Log::Warning("Can not close UI form '" + UIFormIdName(uiFormId) + "'");
    return;
  }
  CloseUIForm(uiComponent, form);
}

void UIExtension::CloseUIForm(Framework::UIComponent* uiComponent, UGuiForm* uiForm) {
  if (uiComponent == nullptr || uiForm == nullptr || uiForm->UIForm() == nullptr) return;
  Framework::UIForm* form = uiForm->UIForm();
  // The group and the object name are read before closing, because the form may have lost both
  // afterwards.
  const bool third = IsInThirdGroup(*form);
  const std::string objectName = form->Handle()->name();
  uiComponent->CloseUIForm(form);
  // Runs after the close, so the next form is not opened while this one still holds its place.
  if (third) ShowNextForm(uiComponent, objectName);
}

bool UIExtension::HasUIForm(Framework::UIComponent* uiComponent, UIFormId uiFormId, const std::string& uiGroupName) {
  const QZUIFormInfo* row = GetUIFormInfo(uiFormId);
  if (row == nullptr || uiComponent == nullptr) return false;
  const std::string asset = AssetPath(*row);
  // An empty group name searches all groups; a named group that does not exist counts as not
  // having the form.
  if (uiGroupName.empty()) return uiComponent->HasUIForm(asset);
  const Framework::UIGroup* group = uiComponent->GetUIGroup(uiGroupName);
  return group != nullptr && group->HasUIForm(asset);
}

bool UIExtension::IsLoadingUIForm(Framework::UIComponent* uiComponent, UIFormId uiFormId) {
  const QZUIFormInfo* row = GetUIFormInfo(uiFormId);
  return row != nullptr && uiComponent != nullptr && uiComponent->IsLoadingUIForm(AssetPath(*row));
}

UGuiForm* UIExtension::GetUIForm(Framework::UIComponent* uiComponent, UIFormId uiFormId,
                                 const std::string& uiGroupName) {
  const QZUIFormInfo* row = GetUIFormInfo(uiFormId);
  if (row == nullptr || uiComponent == nullptr) return nullptr;
  const std::string asset = AssetPath(*row);
  Framework::UIForm* form = nullptr;
  if (uiGroupName.empty()) {
    form = uiComponent->GetUIForm(asset);
  } else if (const Framework::UIGroup* group = uiComponent->GetUIGroup(uiGroupName)) {
    form = group->GetUIForm(asset);
  }
  // The cast gives null when the form's logic is of another class.
  return form == nullptr ? nullptr : dynamic_cast<UGuiForm*>(form->Logic());
}

std::vector<Framework::UIForm*> UIExtension::GetUIForms(Framework::UIComponent* /*uiComponent*/, UIFormId uiFormId) {
  const QZUIFormInfo* row = GetUIFormInfo(uiFormId);
  if (row == nullptr) {
    Framework::Log::Warning("Can not load UI form '" + UIFormIdName(uiFormId) + "' from data table.");
    return {};
  }
  Framework::UIComponent* ui = GameEntryBase::UI();
  return ui == nullptr ? std::vector<Framework::UIForm*>{} : ui->GetUIForms(AssetPath(*row));
}

// Frees the gate after a "Third" form has closed and opens the first waiting entry. The waiting
// list is matched by asset name, so the seven characters of the clone suffix are cut from the
// object name: "ShopForm(Clone)" has 15 characters and becomes "ShopForm". The cut goes by length
// alone, and a name shorter than the suffix is left whole.
void UIExtension::ShowNextForm(Framework::UIComponent* uiComponent, const std::string& uiFormObjectName) {
  const std::string suffix = kCloneSuffix;
  std::string assetName = uiFormObjectName;
  if (assetName.size() >= suffix.size()) assetName.resize(assetName.size() - suffix.size());
  auto& pending = State().FormDictionary;
  const auto it = std::find_if(pending.begin(), pending.end(),
                               [&](const UIShowData& entry) { return entry.AssetName == assetName; });
  // Removes the closed form's own entry, one at most. The entry opened below stays in the list
  // until its form closes and comes through here itself.
  if (it != pending.end()) pending.erase(it);
  // Must precede the open, which refuses every "Third" form while the gate is closed.
  State().IsShowForm = false;
  if (!pending.empty()) OpenUIForm(uiComponent, pending.front().Id, pending.front().UserData);
}

int UIExtension::GetIUIGroup(Framework::UIComponent* uiComponent) {
  // Two forms in "Second" and one in the third group give 3; a group that does not exist adds 0.
  return GetIUIGroup(uiComponent, "Second") + GetIUIGroup(uiComponent, kThirdGroup);
}

int UIExtension::GetIUIGroup(Framework::UIComponent* uiComponent, const std::string& uiGroupName) {
  if (uiGroupName.empty()) return 0;
  return GetIUICount(uiComponent, uiGroupName);
}

int UIExtension::GetIUICount(Framework::UIComponent* uiComponent, const std::string& uiGroupName) {
  const Framework::UIGroup* group = uiComponent == nullptr ? nullptr : uiComponent->GetUIGroup(uiGroupName);
  return group == nullptr ? 0 : group->UIFormCount();
}

Promise<Framework::UIForm*> UIExtension::AwaitOpenUIForm(Framework::UIComponent* uiComponent, UIFormId uiFormId,
                                                         std::any userData) {
  Promise<Framework::UIForm*> pending;
  // The state keeps a copy of the promise for the handlers, along with the serial id of the open
  // they should wait for. InitEvent must have registered those handlers, or nothing settles it.
  State().s_UIFormTcs = pending;
  State().s_UIFormSerialId = OpenUIForm(uiComponent, uiFormId, std::move(userData));
  return pending;
}

void UIExtension::InitEvent(Framework::UIComponent* /*uiComponent*/) {
  QZNotification::AddNotification(Framework::OpenUIFormSuccessEventArgs::EventId(), &UIExtension::OnOpenUIFormSuccess);
  QZNotification::AddNotification(Framework::OpenUIFormFailureEventArgs::EventId(), &UIExtension::OnOpenUIFormFailure);
}

void UIExtension::OnOpenUIFormSuccess(const void* /*sender*/, const Framework::GameEventArgs& e) {
  const auto& opened = static_cast<const Framework::OpenUIFormSuccessEventArgs&>(e);
  StaticState& s = State();
  // Events of other forms arrive here too, so the result is set just for the awaited serial id.
  if (!s.s_UIFormSerialId || *s.s_UIFormSerialId != opened.SerialId || !s.s_UIFormTcs) return;
  s.s_UIFormTcs->SetResult(opened.UIForm.get());
  // Dropped once settled, so a repeated event finds no promise to settle again.
  s.s_UIFormTcs.reset();
}

void UIExtension::OnOpenUIFormFailure(const void* /*sender*/, const Framework::GameEventArgs& e) {
  const auto& failed = static_cast<const Framework::OpenUIFormFailureEventArgs&>(e);
  StaticState& s = State();
  if (!s.s_UIFormSerialId || *s.s_UIFormSerialId != failed.SerialId || !s.s_UIFormTcs) return;
  s.s_UIFormTcs->SetError(failed.ErrorMessage);
  s.s_UIFormTcs.reset();
}

// Moves a value from one end to the other over scaled game time, one step a frame. For 0 to 1 in 1
// second with frames of 0.25, it sets 0.25, 0.5, 0.75 and 1, then 1 once more. A duration of 0 or
// less skips the loop, and with it the division, and sets the end value directly.
Engine::Task UIExtension::StepTo(Engine::Ref<Engine::Object> target, float from, float to, float duration,
                                 std::function<void(float)> set) {
  float elapsed = 0.0f;
  while (elapsed < duration) {
    elapsed += Engine::Time::deltaTime();
    // Checked again after each wait, because the object can be destroyed between frames and the
    // setters hold plain pointers to it.
    if (!target) co_return;
    set(Lerp01(from, to, elapsed / duration));
    co_await Engine::EndOfFrame{};
  }
  if (target) set(to);
}

Engine::Task UIExtension::FadeToAlpha(Engine::CanvasGroup* canvasGroup, float alpha, float duration) {
  // A null target gives an empty task in place of an error; the other two animations do the same.
  if (canvasGroup == nullptr) return {};
  return StepTo(Engine::Ref<Engine::Object>(canvasGroup), canvasGroup->alpha(), alpha, duration,
                [canvasGroup](float a) { canvasGroup->SetAlpha(a); });
}

Engine::Task UIExtension::SclaeTo(Engine::CanvasGroup* canvasGroup, float scale, float duration) {
  if (canvasGroup == nullptr) return {};
  Engine::Transform* transform = canvasGroup->transform();
  // The start is taken from x alone and all three axes are set alike, so an uneven scale becomes
  // even at the first step.
  return StepTo(Engine::Ref<Engine::Object>(canvasGroup), transform->localScale().x, scale, duration,
                [transform](float s) { transform->SetLocalScale(Engine::Vector3(s, s, s)); });
}

Engine::Task UIExtension::SmoothValue(Engine::Slider* slider, float value, float duration) {
  if (slider == nullptr) return {};
  // The start value is read when the call is made, not when the first step runs.
  return StepTo(Engine::Ref<Engine::Object>(slider), slider->value(), value, duration,
                [slider](float v) { slider->SetValue(v); });
}

void UIExtension::Init() {
  State().FormDictionary.clear();
  State().IsShowForm = false;
  // With no serial id stored, both handlers ignore open events until the next AwaitOpenUIForm.
  State().s_UIFormSerialId.reset();
}

}  // namespace QZ::Main
