/*
 * Fills a confirm dialog from the record handed to OnOpen and runs that record's actions when a
 * button is tapped. OnInit looks up the widgets and wires the two buttons; OnOpen then sets mData,
 * which both button handlers read. A widget missing from the template stays null and is skipped.
 */
#include "hotfix/ui/ConfirmForm.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Hotfix {

namespace {

template <class T>
T* Under(Engine::Transform* root, const std::string& path) {
  Engine::Transform* node = root ? root->Find(path) : nullptr;
  return node ? node->gameObject()->GetComponent<T>() : nullptr;
}

void SetText(Engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

void ConfirmForm::OnInit(Main::VQXUGuiForm* host, const std::any& userData) {
  // The base call comes first because it stores the host; until then transform() is null and the
  // lookups below would find nothing.
  HFUGuiForm::OnInit(host, userData);
  mTitle = Under<Engine::Text>(transform(), "Main/Title");
  Content = Under<Engine::Text>(transform(), "Main/Content/Text");
  mConfirmBtn = Under<Engine::Button>(transform(), "Main/ButtonArea/Confirm");
  mCancelBtn = Under<Engine::Button>(transform(), "Main/ButtonArea/Cancel");
  mConfirmText = Under<Engine::Text>(transform(), "Main/ButtonArea/Confirm/Text");
  mCancelText = Under<Engine::Text>(transform(), "Main/ButtonArea/Cancel/Text");
  if (mConfirmBtn) mConfirmBtn->onClick.AddListener([this] { ConfirmBtn(); }, host);
  if (mCancelBtn) mCancelBtn->onClick.AddListener([this] { CancelBtn(); }, host);
}

void ConfirmForm::OnOpen(const std::any& userData) {
  HFUGuiForm::OnOpen(userData);
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the types
  // are tried in turn. A shared pointer keeps the caller's record, a plain value is copied, and a
  // null shared pointer ends in the error branch below.
  if (const auto* shared = std::any_cast<std::shared_ptr<ConfirmFormData>>(&userData)) {
    mData = *shared;
  } else if (const auto* value = std::any_cast<ConfirmFormData>(&userData)) {
    mData = std::make_shared<ConfirmFormData>(*value);
  } else {
    // Drops the record of an earlier open, so that its actions cannot run from this one.
    mData = nullptr;
  }
  if (!mData) {
    // The open record is required: without one there is nothing to confirm.
    QZDebug::LogError("ConfirmForm needs a ConfirmFormData.");
    Close();
    return;
  }
  SetText(mTitle.get(), mData->Title);
  SetText(Content.get(), mData->Content);
  SetText(mConfirmText.get(), mData->ConfirmText);
  SetText(mCancelText.get(), mData->CancelText);
  if (Engine::Transform* area = transform()->Find("Main/ButtonArea")) area->gameObject()->SetActive(true);
  // Equal flags mean the button is in the wrong state: active with HideCancel true is switched
  // off, inactive with HideCancel false is switched on again.
  if (mCancelBtn && mCancelBtn->gameObject()->activeSelf() == mData->HideCancel) {
    mCancelBtn->gameObject()->SetActive(!mData->HideCancel);
  }
}

void ConfirmForm::ConfirmBtn() {
  // Kept alive across the action, which may open another confirm.
  const std::shared_ptr<ConfirmFormData> data = mData;
  if (data && data->ConfirmAction) data->ConfirmAction();
  Close();
}

void ConfirmForm::CancelBtn() {
  const std::shared_ptr<ConfirmFormData> data = mData;
  if (data && data->CancelAction) data->CancelAction();
  Close();
}

}  // namespace QZ::Hotfix
