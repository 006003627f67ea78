#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/template/ComponentRegistry.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/RegisterGameComponents.h"
#include "game/startup/localization/XmlLocalizationHelper.h"
#include "game/startup/tables/QZUIFormInfo.h"
#include "game/startup/ui/MyVQXUGuiForm.h"
#include "game/startup/ui/UGuiGroupHelper.h"
#include "game/startup/ui/UIExtension.h"
#include "game/startup/ui/UiManager.h"
#include "game/ManagerTest.h"
#include "framework/UIComponentFakeAssets.h"
#include "support/ContentDir.h"

namespace Testing {

// What every form needs below its UI: the game's components registered for
// templates, the object pools, the event hub (returned) and resources.
inline Framework::EventComponent* AddGameFramework() {
  QZ::Main::RegisterGameComponents(Engine::ComponentRegistry::Instance());
  Framework::FrameworkEntry::AddComponent<Framework::ObjectPoolManager>();
  auto* events = Framework::FrameworkEntry::AddComponent<Framework::EventComponent>();
  QZ::GameEntryBase::SetEvent(events);
  QZ::GameEntryBase::SetResource(Framework::FrameworkEntry::AddComponent<Framework::ResourceComponent>());
  return events;
}

// The UI component as the game sets it up: the game's group helper and the
// groups "Default" (depth 0), "Second" (1), "Top" (2) and "Third" (3), below
// `root` when one is given.
inline Framework::UIComponent* AddGameUI(Engine::Transform* root = nullptr) {
  auto* ui = Framework::FrameworkEntry::AddComponent<Framework::UIComponent>(root);
  ui->SetUIGroupHelperFactory([](Engine::GameObject& root) { return root.AddComponent<QZ::Main::UGuiGroupHelper>(); });
  QZ::GameEntryBase::SetUI(ui);
  const char* groups[] = {"Default", "Second", "Top", "Third"};
  for (int depth = 0; depth < 4; ++depth) ui->AddUIGroup(groups[depth], depth);
  return ui;
}

// The localization component as the game sets it up, reading dictionaries
// in the game's XML form.
inline Framework::LocalizationComponent* AddGameLocalization() {
  auto* localization = Framework::FrameworkEntry::AddComponent<Framework::LocalizationComponent>();
  localization->SetLocalizationHelper(std::make_unique<QZ::Main::XmlLocalizationHelper>());
  QZ::GameEntryBase::SetLocalization(localization);
  return localization;
}

// The texts of the shipped dictionary of `language`, in place of those
// `localization` had; false when it does not parse.
inline bool LoadShippedDictionary(Framework::LocalizationComponent& localization, Framework::Language language) {
  localization.RemoveAllRawStrings();
  std::ifstream in(ContentDir() / "Localization" / Framework::LanguageName(language) / "Dictionaries" / "Default.xml");
  const std::string xml{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return localization.ParseData(std::string_view(xml));
}

// A game form that writes what happens to it into a shared trace
// ("<tag>:<what>").
class TraceGameForm : public QZ::Main::MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(TraceGameForm)
  TraceGameForm() = default;

  static std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
  }

  std::string tag;
  bool animate = false;
  int refreshes = 0;
  int animationEnds = 0;

 protected:
  TraceGameForm(const TraceGameForm& other) : MyVQXUGuiForm(other), tag(other.tag), animate(other.animate) {}

  void OnInit(const std::any& userData) override {
    MyVQXUGuiForm::OnInit(userData);
    if (animate) AnimationTransform = transform()->Find("Main");
  }
  void OnOpen(const std::any& userData) override {
    MyVQXUGuiForm::OnOpen(userData);
    Trace().push_back(tag + ":Open");
  }
  void OnClose(bool isShutdown, const std::any& userData) override {
    Trace().push_back(tag + ":Close");
    MyVQXUGuiForm::OnClose(isShutdown, userData);
  }
  void RefreshTextUI() override { ++refreshes; }
  void OnOpenDoAnimationEndEvent(const std::any&) override { ++animationEnds; }
};

// A run of the game's UI (AddGameUI), the UIFormInfo table, and form
// templates in a resource root of the test's own ("UI/<name>.prefab.json",
// logic TraceGameForm tagged with the name).
class FormTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    content = std::make_unique<ContentFolder>();
    events = AddGameFramework();
    Engine::ComponentRegistry::Instance()
        .Register<TraceGameForm>("TestTraceGameForm")
        .Field("tag", &TraceGameForm::tag)
        .Field("animate", &TraceGameForm::animate);
    TraceGameForm::Trace().clear();
    ui = AddGameUI();
  }
  void TearDown() override {
    Engine::ComponentRegistry::Instance().Unregister("TestTraceGameForm");
    ManagerTest::TearDown();
    content.reset();
  }

  // One form template: a root with the trace logic, a canvas at `order` and
  // a child "Main".
  void Form(const std::string& name, int order = 0, bool animate = false, const std::string& extraChildren = "") {
    content->Write("UI/" + name + ".prefab.json",
                   R"({"name": ")" + name + R"(", "components": [
        {"type": "Canvas", "fields": {"overrideSorting": true, "sortingOrder": )" +
                       std::to_string(order) + R"(}},
        {"type": "TestTraceGameForm", "fields": {"tag": ")" + name + R"(", "animate": )" +
                       (animate ? "true" : "false") + R"(}}],
      "children": [{"name": "Main"})" + extraChildren + "]}");
  }

  // One UIFormInfo row per form: id, template name (no module), group, multi-instance.
  struct FormRow {
    QZ::Main::UIFormId id;
    std::string asset;
    std::string group = "Default";
    bool multi = false;
  };
  void Rows(const std::vector<FormRow>& rows) {
    std::string text;
    for (const FormRow& r : rows) {
      text.append("\t").append(std::to_string(static_cast<int>(r.id))).append("\t\t\t").append(r.asset);
      text.append("\t").append(r.group).append("\t").append(r.multi ? "True" : "False").append("\tFalse\n");
    }
    Table<QZ::Main::QZUIFormInfo>(text);
  }

  // Ticks until no form is loading (at most 10 frames).
  void Settle() {
    for (int frame = 0; frame < 10 && !ui->GetAllLoadingUIFormSerialIds().empty(); ++frame) Step();
    Step();
  }

  std::string Trace() const {
    std::string all;
    for (const std::string& entry : TraceGameForm::Trace()) all += (all.empty() ? "" : " ") + entry;
    return all;
  }

  TraceGameForm* Open(QZ::Main::UIFormId id) {
    return dynamic_cast<TraceGameForm*>(QZ::Main::UIExtension::GetUIForm(ui, id));
  }

  std::unique_ptr<ContentFolder> content;
  Framework::EventComponent* events = nullptr;
  Framework::UIComponent* ui = nullptr;
};

}  // namespace Testing
