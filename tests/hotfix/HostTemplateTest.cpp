/*
 * Checks how templates that name a hot-update class for a host are judged, both before and while
 * they are built. A single test walks a table of cases and makes a small JSON asset for each. It
 * asks TemplateBuilder::Validate for the problems, then instantiates the same asset and looks at
 * the log and at the name the host kept. The two paths must agree, so the same refusal text is
 * looked for in both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HotfixUITest.h"
#include "engine/scene/GameObject.h"
#include "engine/template/TemplateAsset.h"
#include "engine/template/TemplateBuilder.h"
#include "hotfix/host/HFMonoHost.h"
#include "hotfix/host/HFUGuiFormHost.h"

namespace {

using QZ::Hotfix::HFMonoHost;
using QZ::Hotfix::HFUGuiFormHost;

using HotfixHostTemplateTest = Testing::HotfixUITest;

// A template's host names a layer class by its short name; the name must
// name a class of the host's kind, else the field is refused and the host is
// built without it.
TEST_F(HotfixHostTemplateTest, AHostNamingNoClassOrOneOfAnotherKindIsRefused) {
  struct Case {
    const char* what;
    std::string component;
    std::string field;
    std::string className;
    bool accepted;
  };
  // HomeForm is accepted for the form host and refused for the script host, which shows that the
  // kind is checked and not just whether the class exists.
  const std::vector<Case> cases = {
      {"a form host naming a form", "HFUGuiFormHost", "m_HotfixUGuiFormName", "HomeForm", true},
      {"a form host naming no class", "HFUGuiFormHost", "m_HotfixUGuiFormName", "NoSuchForm", false},
      {"a form host naming an entity class", "HFUGuiFormHost", "m_HotfixUGuiFormName", "CustomEntity", false},
      {"a script host naming a script", "HFMonoHost", "m_HotfixScriptName", "HFBehavior", true},
      {"a script host naming no class", "HFMonoHost", "m_HotfixScriptName", "NoSuchScript", false},
      {"a script host naming a form class", "HFMonoHost", "m_HotfixScriptName", "HomeForm", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one fixture, so the log is emptied to keep the counts below per case.
    logs->Clear();
    Engine::TemplateJson json = {{"name", "Host"},
                                 {"rect", Engine::TemplateJson::object()},
                                 {"components", {{{"type", c.component}, {"fields", {{c.field, c.className}}}}}}};
    const Engine::TemplateAsset asset("UI/Test/Host.prefab.json", "Host", json, false);

    const std::vector<Engine::TemplateProblem> problems = Engine::TemplateBuilder::Validate(asset);
    const std::string refusal = "the hot-update layer has no class 'QZ.Hotfix." + c.className + "' of this kind";
    if (c.accepted) {
      EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems[0].ToString());
    } else {
      // A failed ASSERT leaves the whole test, later cases included. It is needed here because
      // problems[0] is read next.
      ASSERT_EQ(problems.size(), 1u);
      EXPECT_EQ(problems[0].component, c.component);
      EXPECT_EQ(problems[0].field, c.field);
      EXPECT_EQ(problems[0].message, refusal);
    }

    // Built for use, a refused name is logged and the host keeps none.
    Engine::GameObject* built = Engine::TemplateBuilder::Instantiate(asset);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(logs->Count(Engine::LogType::Error, refusal), c.accepted ? 0 : 1);
    std::string kept;
    if (const auto* form = built->GetComponent<HFUGuiFormHost>()) kept = form->m_HotfixUGuiFormName;
    if (const auto* script = built->GetComponent<HFMonoHost>()) {
      kept = script->HotfixScriptName();
      // A script host must also have made its script object when the name is accepted, and must
      // hold none when it is refused.
      EXPECT_EQ(script->HotfixScript() != nullptr, c.accepted);
    }
    EXPECT_EQ(kept, c.accepted ? c.className : "");
  }
}

}  // namespace
