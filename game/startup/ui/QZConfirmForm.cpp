/*
 * Binds the confirm form's labels and buttons, fills them from the record passed on open, and
 * answers a click. OnInit looks up the parts by path, OnOpen copies the record into data_, and
 * both buttons end in Answer, which picks the action from that copy. A part that was not found
 * leaves an empty reference, and the code skips it.
 */
#include "game/startup/ui/QZConfirmForm.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

namespace {

// Null when the path has no node or the node lacks the component, so the caller needs one test for
// both.
template <class T>
T* Find(Engine::Transform* root, const char* path) {
  Engine::Transform* node = root->Find(path);
  return node == nullptr ? nullptr : node->gameObject()->GetComponent<T>();
}

void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void QZConfirmForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  // Set here because the base OnOpen reads it to decide whether to animate.
  AnimationTransform = root->Find("Main");
  title_ = Find<Engine::Text>(root, "Main/Bg/Title/Text");
  content_ = Find<Engine::Text>(root, "Main/Content/Text");
  confirmButton_ = Find<Engine::Button>(root, "Main/ButtonArea/Confirm");
  cancelButton_ = Find<Engine::Button>(root, "Main/ButtonArea/Cancel");
  confirmLabel_ = Find<Engine::Text>(root, "Main/ButtonArea/Confirm/Text");
  cancelLabel_ = Find<Engine::Text>(root, "Main/ButtonArea/Cancel/Text");
  if (confirmButton_) confirmButton_->onClick.AddListener([this] { ConfirmBtn(); }, this);
  if (cancelButton_) cancelButton_->onClick.AddListener([this] { CancelBtn(); }, this);
}

void QZConfirmForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  const auto* data = std::any_cast<ConfirmFormData>(&userData);
  if (data == nullptr) {
    QZDebug::LogError("QZConfirmForm opened without a ConfirmFormData");
    // An empty record replaces the old one, so texts and actions of an earlier opening cannot show
    // or run again.
    data_ = ConfirmFormData();
  } else {
    data_ = *data;
  }
  SetText(title_, data_.Title);
  SetText(content_, data_.Content);
  SetText(confirmLabel_, data_.ConfirmText);
  SetText(cancelLabel_, data_.CancelText);
  if (Engine::Transform* area = transform()->Find("Main/ButtonArea")) area->gameObject()->SetActive(true);
  if (cancelButton_) cancelButton_->gameObject()->SetActive(!data_.HideCancel);
}

void QZConfirmForm::ConfirmBtn() { Answer(true); }
void QZConfirmForm::CancelBtn() { Answer(false); }

void QZConfirmForm::Answer(bool confirm) {
  // Close sets IsLeave and the next open clears it, so a second click on either button during
  // closing does not run an action.
  if (!Available() || IsLeave) return;  // answered already
  PlayBtnSound(ButtonSoundId);
  // The action is copied out before closing. It may open this form again, and OnOpen would then
  // overwrite data_ while the function is still running.
  const std::function<void()> action = confirm ? data_.ConfirmAction : data_.CancelAction;
  Close(true);
  if (action) action();
}

}  // namespace QZ::Main
