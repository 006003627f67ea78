/*
 * Declares the rules form, whose refs stay empty until OnInit looks them up and RefreshTextUI
 * writes to them.
 */
#pragma once

#include <any>
#include <array>

#include "engine/core/Object.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Text;
}

namespace QZ::Main {

class RuleNode;

// The Dezod 7 rules (form 10037): three outcome rows and the rule texts.
class LuckRuleForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(LuckRuleForm)
  LuckRuleForm() = default;

  void RefreshTextUI() override;

 protected:
  // Copies the base only: the refs below start empty in a clone, and its OnInit finds them under
  // its own root.
  LuckRuleForm(const LuckRuleForm& other) : MyVQXUGuiForm(other) {}
  void OnInit(const std::any& userData) override;

 private:
  std::array<Engine::Ref<RuleNode>, 3> Rules{};
  Engine::Ref<Engine::Text> TitleText;
  Engine::Ref<Engine::Text> Rule1Text;
  Engine::Ref<Engine::Text> Rule2Text;
  Engine::Ref<Engine::Text> ExampleText;
  Engine::Ref<Engine::Text> BackText;
};

}  // namespace QZ::Main
