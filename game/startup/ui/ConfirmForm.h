#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace QZ::Main {

// The stand-alone confirm dialog, made from the built-in template before the
// form framework and the tables are there (start-up failures, updates). The
// first click on either button answers once (true for confirm) and removes
// the dialog.
class ConfirmForm : public Engine::Behaviour {
 public:
  static constexpr int SortingOrder = 32000;

  ENGINE_CLONEABLE(ConfirmForm)
  ConfirmForm() = default;

  void SetText(const std::string& message, const std::string& confirm, const std::string& cancel);
  // Places the dialog over every form and wires its buttons; showCancel
  // shows the cancel button. Shown again, it answers only the newest action.
  void InitForm(bool showCancel, std::function<void(bool)> onClick);
  void InitForm(std::function<void(bool)> onClick) { InitForm(false, std::move(onClick)); }
  void OnClick(bool isConfirm);

  Engine::Ref<Engine::Text> MessageText;
  Engine::Ref<Engine::Text> ConfirmText;
  Engine::Ref<Engine::Text> CancelText;
  Engine::Ref<Engine::Button> CancelButton;
  Engine::Ref<Engine::Button> OkButton;

 protected:
  ConfirmForm(const ConfirmForm& other) = default;

 private:
  std::function<void(bool)> m_OnClick;
};

}  // namespace QZ::Main
