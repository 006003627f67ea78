/*
 * Looks up the label once in OnInit; each OnOpen fills it and starts the closing wait anew.
 */
#include "game/lobby/MsgDialogForm.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

namespace QZ::Main {

void MsgDialogForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  if (Engine::Transform* node = transform()->Find("Image/MessageTxt"))
    messageText = node->gameObject()->GetComponent<Engine::Text>();
}

void MsgDialogForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  // Given a pointer, any_cast yields null for another type instead of throwing, so such an
  // argument shows an empty text.
  const auto* text = std::any_cast<std::string>(&userData);
  if (messageText) messageText->SetText(text != nullptr ? *text : std::string());
  WaitClose(ShowSeconds);
}

}  // namespace QZ::Main
