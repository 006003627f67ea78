#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "game/match/ui/FormFind.h"
#include "game/startup/ui/GameForms.h"
#include "game/startup/ui/UIChangeEventArgs.h"

namespace QZ::Main::FormBind {

// The button at `path` below `root` calls `handler` while `owner` lives.
inline Engine::Ref<Engine::Button> Click(const Engine::Transform* root, std::string_view path,
                                         std::function<void()> handler, const Engine::Object* owner) {
  Engine::Ref<Engine::Button> button = FormFind::Get<Engine::Button>(root, path);
  if (button) button->onClick.AddListener(std::move(handler), owner);
  return button;
}

// The toast with a text as it is shown.
inline void Toast(const std::string& text) {
  GameForms::Open(UIFormId::MsgDialogForm, text, UiFormOpenType::Immediately);
}

// The text without white space at either end.
inline std::string Trim(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// A UI change event of `type` addressed to form `formId` (its boxed id).
inline bool IsFor(const Framework::GameEventArgs& e, UIChangeEventType type, UIFormId formId) {
  const auto* change = dynamic_cast<const UIChangeEventArgs*>(&e);
  if (change == nullptr || change->EventType != type) return false;
  const auto* id = std::any_cast<UIFormId>(&change->UserData);
  return id != nullptr && *id == formId;
}

// A UI change event of `type`, whatever it carries.
inline bool Is(const Framework::GameEventArgs& e, UIChangeEventType type) {
  const auto* change = dynamic_cast<const UIChangeEventArgs*>(&e);
  return change != nullptr && change->EventType == type;
}

}  // namespace QZ::Main::FormBind
