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
// form framework and the tables are loaded (start-up network failures,
// forced update, the resource update prompt). A click runs the result
// action once and destroys the dialog.
class ConfirmForm : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(ConfirmForm)
  static constexpr int kSortingOrder = 32000;

  // A new dialog from the game entry's built-in template; null (logged)
  // when the template is missing or carries no dialog.
  static ConfirmForm* Create();

  void SetText(const std::string& message, const std::string& confirm, const std::string& cancel);
  // Places the dialog over the forms and wires both buttons; the cancel
  // button shows only when `showCancel`.
  void InitForm(bool showCancel, std::function<void(bool)> onClick);
  void InitForm(std::function<void(bool)> onClick) { InitForm(false, std::move(onClick)); }
  void OnClick(bool isConfirm);

  Engine::Ref<Engine::Text> MessageText;
  Engine::Ref<Engine::Text> ConfirmText;
  Engine::Ref<Engine::Text> CancelText;
  Engine::Ref<Engine::Button> CancelButton;
  Engine::Ref<Engine::Button> OkButton;

 private:
  void RemapRefs(const Engine::CloneMap& map) override;

  std::function<void(bool)> m_OnClick;
};

}  // namespace QZ::Main
