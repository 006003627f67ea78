/*
 * Fills the rules screen in two passes: OnInit finds the texts and rows by path under the form's
 * root, and RefreshTextUI writes the localized strings into whatever was found, so a text missing
 * from the layout is skipped. The three rows draw themselves through RuleNode::RefreshUI, which
 * picks the title from the Type that OnInit gives them.
 */
#include "game/lobby/ui/LuckRuleForm.h"

#include <string>

#include "engine/ui/Text.h"
#include "framework/utility/TextFormat.h"
#include "game/lobby/ui/LuckySelectToggle.h"
#include "game/lobby/ui/SideGameUi.h"
#include "game/match/ui/FormFind.h"
#include "game/startup/localization/LocalizationManager.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;

void LuckRuleForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = root->Find("Content");
  TitleText = Get<Engine::Text>(root, "Content/Title/BaseText");
  Rule1Text = Get<Engine::Text>(root, "Content/ContentNode/Rule1");
  Rule2Text = Get<Engine::Text>(root, "Content/ContentNode/Rule2");
  ExampleText = Get<Engine::Text>(root, "Content/ContentNode/Example");
  BackText = Get<Engine::Text>(root, "Content/ButtonArea/BackBtn/BaseText");
  for (int i = 0; i < 3; ++i) {
    auto& rule = Rules[static_cast<size_t>(i)];
    rule = Get<RuleNode>(root, "Content/ContentNode/Rules/RuleNode_" + std::to_string(i + 1));
    // Layout names count from 1 and so does Type: RuleNode_1 lands in Rules[0] with Type 1, the
    // "below 7" row.
    if (rule) rule->Type = i + 1;
  }
  SideGameUi::Bind(root, "Content/ButtonArea/BackBtn", [this] { OnCloseClick(); }, this);
}

void LuckRuleForm::RefreshTextUI() {
  if (TitleText) TitleText->SetText(GetString("LuckRuleForm.Rule"));
  if (Rule1Text) Rule1Text->SetText(GetString("LuckRuleForm.Rule1"));
  if (Rule2Text) {
    // Right-to-left languages build the rule from two strings joined by a newline; the others
    // format a single string with the newline as its argument {0}.
    if (LocalizationManager::Instance().IsRightToLeft()) {
      Rule2Text->SetText(Framework::TextFormat::Format("{0}\n{1}", GetString("LuckRuleForm.Rule2-R1"),
                                                       GetString("LuckRuleForm.Rule2-R2")));
    } else {
      Rule2Text->SetText(Framework::TextFormat::Format(GetString("LuckRuleForm.Rule2"), "\n"));
    }
  }
  if (ExampleText) ExampleText->SetText(GetString("LuckRuleForm.Example"));
  if (BackText) BackText->SetText(GetString("Common.Back"));
  for (const auto& rule : Rules) {
    if (rule) rule->RefreshUI();
  }
}

}  // namespace QZ::Main
