#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/startup/RunScopedInstance.h"
#include "game/startup/ui/UIFormId.h"
#include "game/startup/ui/UiFormListData.h"
#include "game/startup/ui/UiFormOpenType.h"

namespace Framework {
class GameEventArgs;
class UIForm;
}  // namespace Framework

namespace QZ::Main {

class QZUIFormInfo;

// The one entry through which the game opens forms by id: at once, or
// through a queue that shows queued forms one at a time (the next opens
// after the one opened from the queue has closed). Tells every opened form
// its id (UIOpenFormSetId), and watches closes of the group "Top" for the
// home or match form being left alone.
//
// `onNotOpened` (may be empty) runs once when a request turns out not to
// open: refused at once, dropped from the queue, or its template failed to
// load. Callers whose request carries a pending effect (a reward offset)
// apply it there, so nothing is lost with the form.
class UiManager : public RunScopedInstance<UiManager> {
 public:
  std::optional<int> OpenUIForm(UIFormId uiFormId, std::any userData = {},
                                UiFormOpenType openType = UiFormOpenType::Immediately,
                                std::function<void()> onNotOpened = {});
  // Opens at once, bypassing the queue.
  std::optional<int> DoOpenUIForm(UIFormId uiFormId, std::any userData = {}, std::function<void()> onNotOpened = {});
  void AddQueue(UIFormId uiFormId, std::any userData, UiFormOpenType openType,
                std::function<void()> onNotOpened = {});
  // Opens the head of the queue when no queued form shows. A head that
  // cannot open is dropped with an error and the next one is tried, so the
  // queue never waits for a close that cannot come.
  void CheckOpenUIForm();
  // Every game form reports its open and its close (not at shutdown).
  // The form id of the opening form of that serial id, handed out once: a
  // form whose template loads over several frames opens after the
  // UIOpenFormSetId event was delivered, and learns its id here instead.
  void OpenUIComplete() { mInOpenUIing = false; }
  std::optional<UIFormId> TakeOpeningFormId(int serialId);
  void OnUIFormClose(const Framework::UIForm* uiForm, UIFormId uiFormId);
  void CheckTopToForm();

  const QZUIFormInfo* GetUIFormInfo(int uiFormId) const;
  bool HadUiFormList() const { return !UiFormList.empty(); }
  bool IsUIGroupHasActiveForms(const std::string& uiGroupName) const;

  // --- state
  std::vector<UiFormListData> UiFormList;
  bool mCanShowListUiForm = true;
  int mListId = 0;
  std::optional<int> mCurrentShowUIFormId;
  bool mInOpenUIing = false;
  std::map<int, UIFormId> mOpeningFormIds;  // by serial id, until the form opens
  std::map<int, std::function<void()>> mNotOpenedActions;  // by serial id, until the form opens or fails

 protected:
  UiManager() = default;

 private:
  static void OnOpenUIFormSuccess(const void* sender, const Framework::GameEventArgs& e);
  static void OnOpenUIFormFailure(const void* sender, const Framework::GameEventArgs& e);
  // Whether the last active form of the group of `formId`'s row is that form.
  bool OnlyFormLeft(UIFormId formId) const;
};

}  // namespace QZ::Main
