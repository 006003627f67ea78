/*
 * Shows a text for a fixed time: OnInit finds the label, and OnOpen fills it and starts the task
 * that waits and then closes the form.
 */
#include "hotfix/ui/MsgDialog.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Waits.h"
#include "engine/ui/Text.h"

namespace QZ::Hotfix {

void MsgDialog::OnInit(Main::VQXUGuiForm* host, const std::any& userData) {
  HFUGuiForm::OnInit(host, userData);
  if (Engine::Transform* node = transform()->Find("Image/MessageTxt")) {
    messageText = node->gameObject()->GetComponent<Engine::Text>();
  }
}

void MsgDialog::OnOpen(const std::any& userData) {
  HFUGuiForm::OnOpen(userData);
  // Only an exact std::string matches: a string literal stored in the any is a const char* and
  // shows as empty text.
  const auto* text = std::any_cast<std::string>(&userData);
  if (messageText) messageText->SetText(text ? *text : std::string());
  StartCoroutine(CloseLater());
}

// Runs on the host, so it stops with it.
Engine::Task MsgDialog::CloseLater() {
  co_await Engine::WaitForSeconds{ShowSeconds};
  Close();
}

}  // namespace QZ::Hotfix
