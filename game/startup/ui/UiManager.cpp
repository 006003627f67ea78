/*
 * Opens UI forms by id, at once or through a queue that shows one queued form at a time. Both ways
 * end in DoOpenUIForm, which records the serial id, keeps the not-opened callback and announces
 * the form. The queue moves on when the form in mCurrentShowUIFormId closes or fails to load;
 * mCanShowListUiForm is false while that form holds it. Closes in the group "Top" can also lead to
 * an event that the home or game form is left alone.
 */
#include "game/startup/ui/UiManager.h"

#include "engine/scene/GameObject.h"
#include "framework/ui/OpenUIFormFailureEventArgs.h"
#include "framework/ui/OpenUIFormSuccessEventArgs.h"
#include "framework/ui/UIComponent.h"
#include "game/startup/UIChange.h"
#include "game/startup/tables/QZUIFormInfo.h"
#include "game/startup/ui/UIExtension.h"
#include "game/startup/ui/UIFormIdName.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/event/QZNotification.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

namespace {

constexpr const char* kTopGroup = "Top";

// False for an empty group.
bool AnyActive(const Framework::UIGroup& group) {
  for (const Framework::UIForm* form : group.GetAllUIForms()) {
    if (form->Handle()->activeSelf()) return true;
  }
  return false;
}

}  // namespace

std::optional<int> UiManager::OpenUIForm(UIFormId uiFormId, std::any userData, UiFormOpenType openType,
                                         std::function<void()> onNotOpened) {
  switch (openType) {
    case UiFormOpenType::Immediately:
      return DoOpenUIForm(uiFormId, std::move(userData), std::move(onNotOpened));
    // None comes back for a queued request even when AddQueue opens it straight away, so here it
    // doesn't mean refusal; only onNotOpened tells that.
    case UiFormOpenType::Queue:
    case UiFormOpenType::QueueJumping:
      AddQueue(uiFormId, std::move(userData), openType, std::move(onNotOpened));
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<int> UiManager::DoOpenUIForm(UIFormId uiFormId, std::any userData, std::function<void()> onNotOpened) {
  const std::optional<int> serialId = UIExtension::OpenUIForm(GameEntryBase::UI(), uiFormId, std::move(userData));
  if (!serialId) {
    // A refused open runs the callback before returning, and no UIOpenFormSetId event follows.
    if (onNotOpened) onNotOpened();
    return serialId;
  }
  // Stays set until OpenUIComplete and holds back the "Top" check in OnUIFormClose meanwhile.
  mInOpenUIing = true;
  mOpeningFormIds[*serialId] = uiFormId;
  if (onNotOpened && GameEntryBase::Event() != nullptr) {
    // Keyed by serial id, so two requests for the same form id keep separate callbacks.
    mNotOpenedActions[*serialId] = std::move(onNotOpened);
    QZNotification::AddNotification(Framework::OpenUIFormSuccessEventArgs::EventId(), &UiManager::OnOpenUIFormSuccess);
    QZNotification::AddNotification(Framework::OpenUIFormFailureEventArgs::EventId(), &UiManager::OnOpenUIFormFailure);
  }
  UIChange::Fire(this, UIChangeEventType::UIOpenFormSetId, UIChangeEventData{uiFormId, serialId});
  return serialId;
}

// The form did open, so its callback is dropped without being run.
void UiManager::OnOpenUIFormSuccess(const void* /*sender*/, const Framework::GameEventArgs& e) {
  Instance().mNotOpenedActions.erase(static_cast<const Framework::OpenUIFormSuccessEventArgs&>(e).SerialId);
}

void UiManager::OnOpenUIFormFailure(const void* /*sender*/, const Framework::GameEventArgs& e) {
  const int serialId = static_cast<const Framework::OpenUIFormFailureEventArgs&>(e).SerialId;
  UiManager& manager = Instance();
  manager.mOpeningFormIds.erase(serialId);
  if (const auto it = manager.mNotOpenedActions.find(serialId); it != manager.mNotOpenedActions.end()) {
    // The callback leaves the map before it runs: it runs once, and may open forms, which changes
    // this map, without upsetting the iterator.
    const std::function<void()> action = std::move(it->second);
    manager.mNotOpenedActions.erase(it);
    action();
  }
  // A queued form that never opens never closes either: the queue goes on.
  if (manager.mCurrentShowUIFormId == serialId) {
    manager.mCurrentShowUIFormId.reset();
    manager.mCanShowListUiForm = true;
    manager.CheckOpenUIForm();
  }
}

// A second call with the same serial id gets none, as the entry is removed here.
std::optional<UIFormId> UiManager::TakeOpeningFormId(int serialId) {
  const auto it = mOpeningFormIds.find(serialId);
  if (it == mOpeningFormIds.end()) return std::nullopt;
  const UIFormId id = it->second;
  mOpeningFormIds.erase(it);
  return id;
}

void UiManager::AddQueue(UIFormId uiFormId, std::any userData, UiFormOpenType openType,
                         std::function<void()> onNotOpened) {
  if (openType == UiFormOpenType::Queue || openType == UiFormOpenType::QueueJumping) {
    UiFormListData entry{mListId, uiFormId, std::move(userData), std::move(onNotOpened)};
    if (openType == UiFormOpenType::Queue) {
      UiFormList.push_back(std::move(entry));
    } else {
      // With A and B waiting, jumping J gives J, A, B, and a later K gives K, J, A, B. The form
      // already showing isn't interrupted.
      UiFormList.insert(UiFormList.begin(), std::move(entry));
    }
  }
  ++mListId;
  CheckOpenUIForm();
}

void UiManager::CheckOpenUIForm() {
  // A queued form whose template failed to load never opens, so it never
  // closes either: it no longer holds the queue.
  const Framework::UIComponent* ui = GameEntryBase::UI();
  if (!mCanShowListUiForm && mCurrentShowUIFormId && ui != nullptr && !ui->IsLoadingUIForm(*mCurrentShowUIFormId) &&
      !ui->HasUIForm(*mCurrentShowUIFormId)) {
    QZDebug::LogError("Queued UI form " + std::to_string(*mCurrentShowUIFormId) + " did not load; the queue goes on.");
    mCanShowListUiForm = true;
  }
  // If A, B and C wait and A is refused, A is logged and dropped, B opens and clears the flag, and
  // C waits for B to close.
  while (mCanShowListUiForm && !UiFormList.empty()) {
    // Taken out of the vector before the open, because a refused open runs onNotOpened, which may
    // change the queue.
    UiFormListData head = std::move(UiFormList.front());
    UiFormList.erase(UiFormList.begin());
    mCurrentShowUIFormId = DoOpenUIForm(head.uiFormId, std::move(head.userData), std::move(head.onNotOpened));
    if (mCurrentShowUIFormId) {
      mCanShowListUiForm = false;
      return;
    }
    QZDebug::LogError("Queued UI form '" + UIFormIdName(head.uiFormId) + "' did not open; it is skipped.");
  }
}

void UiManager::OnUIFormClose(const Framework::UIForm* uiForm, UIFormId /*uiFormId*/) {
  if (uiForm == nullptr) return;
  // Closing a form that didn't come from the queue leaves the queue alone. The flag must be set
  // before CheckOpenUIForm, whose loop does nothing without it.
  if (mCurrentShowUIFormId && *mCurrentShowUIFormId == uiForm->SerialId()) {
    mCanShowListUiForm = true;
    CheckOpenUIForm();
  }
  // Comes after the queue has moved on, so a queued form that has just started opening can hold
  // this check back.
  if (uiForm->UIGroup() != nullptr && uiForm->UIGroup()->Name() == kTopGroup && !mInOpenUIing) CheckTopToForm();
}

bool UiManager::OnlyFormLeft(UIFormId formId) const {
  const QZUIFormInfo* row = GetUIFormInfo(static_cast<int>(formId));
  const Framework::UIComponent* ui = GameEntryBase::UI();
  if (row == nullptr || ui == nullptr) return false;
  const Framework::UIGroup* group = ui->GetUIGroup(row->UIGroupName);
  if (group == nullptr) return false;
  const std::string objectName = row->AssetName + "(Clone)";
  bool only = false;
  for (const Framework::UIForm* form : group->GetAllUIForms()) {
    // Each active form overwrites the result, so the last active one in the group's order decides;
    // inactive forms don't count.
    if (form->Handle()->activeSelf()) only = form->Handle()->name().find(objectName) != std::string::npos;
  }
  return only;
}

void UiManager::CheckTopToForm() {
  const Framework::UIComponent* ui = GameEntryBase::UI();
  if (ui == nullptr) return;
  if (const Framework::UIGroup* top = ui->GetUIGroup(kTopGroup); top != nullptr && AnyActive(*top)) return;
  // A queued form that is loading or showing, in whatever group, also keeps the events from
  // firing.
  if (!mCanShowListUiForm) return;
  if (OnlyFormLeft(UIFormId::HomeForm)) {
    UIChange::Fire(this, UIChangeEventType::OnOnlyHomeForm);
  } else if (OnlyFormLeft(UIFormId::GameForm)) {
    UIChange::Fire(this, UIChangeEventType::OnOnlyGameForm);
  }
}

const QZUIFormInfo* UiManager::GetUIFormInfo(int uiFormId) const { return UIExtension::GetUIFormInfo(uiFormId); }

// False as well when there is no UI component or no group of that name.
bool UiManager::IsUIGroupHasActiveForms(const std::string& uiGroupName) const {
  const Framework::UIComponent* ui = GameEntryBase::UI();
  const Framework::UIGroup* group = ui == nullptr ? nullptr : ui->GetUIGroup(uiGroupName);
  return group != nullptr && AnyActive(*group);
}

}  // namespace QZ::Main
