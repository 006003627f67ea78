#pragma once

#include "engine/core/Object.h"
#include "hotfix/ui/HFUGuiForm.h"

namespace Engine {
class Text;
}

namespace QZ::Hotfix {

// The layer's toast (10002): shows its open argument (a text) and closes
// itself 2.5 s of game time later.
class MsgDialog : public HFUGuiForm {
 public:
  static constexpr float ShowSeconds = 2.5f;

  void OnInit(Main::VQXUGuiForm* host, const std::any& userData) override;
  void OnOpen(const std::any& userData) override;

  Engine::Ref<Engine::Text> messageText;

 private:
  Engine::Task CloseLater();
};

}  // namespace QZ::Hotfix
