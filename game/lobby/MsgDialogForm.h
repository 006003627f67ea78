#pragma once

#include <any>

#include "engine/core/Object.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Text;
}

namespace QZ::Main {

// The toast (form 10008): a one-line notice, opened with its already
// localized text, that closes itself after 2.5 s of game time.
class MsgDialogForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(MsgDialogForm)
  MsgDialogForm() = default;

  static constexpr float ShowSeconds = 2.5f;

 protected:
  MsgDialogForm(const MsgDialogForm& other) : MyVQXUGuiForm(other) {}

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;

 private:
  Engine::Ref<Engine::Text> messageText;
};

}  // namespace QZ::Main
