#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "game/startup/ui/ConfirmFormData.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace QZ::Main {

// The game's confirm form (form 10009), opened with a ConfirmFormData: a
// title, a message, a confirm button and a cancel button that may be hidden.
// A click plays the button sound, closes the form and then runs the
// button's action, so an action that opens another confirm form gets it.
class QZConfirmForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(QZConfirmForm)
  QZConfirmForm() = default;

  void ConfirmBtn();
  void CancelBtn();

 protected:
  QZConfirmForm(const QZConfirmForm& other) : MyVQXUGuiForm(other) {}

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;

 private:
  // Closes the form, then runs the action of the record it showed.
  void Answer(bool confirm);

  ConfirmFormData data_;
  Engine::Ref<Engine::Text> title_;
  Engine::Ref<Engine::Text> content_;
  Engine::Ref<Engine::Button> confirmButton_;
  Engine::Ref<Engine::Button> cancelButton_;
  Engine::Ref<Engine::Text> confirmLabel_;
  Engine::Ref<Engine::Text> cancelLabel_;
};

}  // namespace QZ::Main
