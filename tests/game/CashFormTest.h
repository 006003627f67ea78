/*
 * Fixture for tests that drive the cash forms: it loads the tables, registers the form components,
 * creates the UI and replaces the opener of GameForms with a recorder. A test opens its form
 * through Open, which goes to UiManager and so really shows it, works it with Type and Click, and
 * reads the effects from the recorded openings, the host's calls and the log. SetUp has to run
 * before Open, because it puts in place the tables, components and UI that opening a form relies
 * on.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FormTest.h"
#include "PlatformBridgeTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/economy/GetCashManager.h"
#include "game/startup/tables/QZGetCashInfo.h"
#include "game/startup/tables/QZUIFormInfo.h"
#include "game/startup/ui/ConfirmFormData.h"
#include "game/startup/ui/GameForms.h"

namespace Testing {

// The cash forms from their shipped templates over a fake phone host. What
// they open through GameForms (toasts, notices, other forms) is recorded,
// not shown.
class CashForms : public PlatformBridgeTest {
 public:
  // One recorded request to open a form. The type held in data depends on the form: Toasts reads a
  // string, Notices a ConfirmFormData.
  struct Opened {
    QZ::Main::UIFormId id;
    std::any data;
  };

 protected:

  void SetUp() override {
    PlatformBridgeTest::SetUp();
    PhoneBuild();
    ShippedTable<QZ::Main::QZUIFormInfo>("UIFormInfo");
    ShippedTable<QZ::Main::QZGetCashInfo>("GetCashInfo");
    QZ::Main::RegisterGameComponents(Engine::ComponentRegistry::Instance());
    Framework::FrameworkEntry::AddComponent<Framework::ObjectPoolManager>();
    // An event component that is already set is kept, so senders and listeners go on meeting on
    // the same one.
    if (QZ::GameEntryBase::Event() == nullptr)
      QZ::GameEntryBase::SetEvent(Framework::FrameworkEntry::AddComponent<Framework::EventComponent>());
    QZ::GameEntryBase::SetResource(Framework::FrameworkEntry::AddComponent<Framework::ResourceComponent>());
    ui = AddGameUI();
    // The recorder writes into this fixture, so the opener may be called only while the fixture
    // lives.
    QZ::Main::GameForms::Instance().opener = [this](QZ::Main::UIFormId id, std::any data, QZ::Main::UiFormOpenType) {
      opened.push_back({id, std::move(data)});
    };
  }

  template <class Row>
  void ShippedTable(const std::string& name) {
    std::ifstream in(ContentDir() / "DataTables" / "Txt" / (name + ".txt"), std::ios::binary);
    // A file that cannot be opened fails the test with the table's name. The assertion returns
    // from this helper only, so the table then stays unloaded.
    ASSERT_TRUE(in) << name;
    Table<Row>(std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  }

  // Steps up to 10 frames until the form exists, then gives it half a second to settle. The cast
  // gives null for a form of another type, so callers check the result before they use it.
  template <class T>
  T* Open(QZ::Main::UIFormId id, std::any data = {}) {
    QZ::Main::UiManager::Instance().OpenUIForm(id, std::move(data));
    for (int frame = 0; frame < 10 && !QZ::Main::UIExtension::HasUIForm(ui, id); ++frame) Step();
    RunFor(0.5);
    return dynamic_cast<T*>(QZ::Main::UIExtension::GetUIForm(ui, id));
  }
  // The path must exist in the form's template and lead to an object with an InputField.
  static void Type(QZ::Main::MyVQXUGuiForm* form, const std::string& path, const std::string& text) {
    form->transform()->Find(path)->gameObject()->GetComponent<Engine::InputField>()->SetText(text);
  }
  // Invokes the handler directly, without a pointer event or hit test. When a second click has no
  // effect, it is therefore the form's or manager's own state that stopped it.
  static void Click(QZ::Main::MyVQXUGuiForm* form, const std::string& path) {
    form->transform()->Find(path)->gameObject()->GetComponent<Engine::Button>()->onClick.Invoke();
  }
  // A call without an executeName reads as an empty string and does not match.
  int Calls(const std::string& executeName) const {
    int count = 0;
    for (const auto& call : host->calls) count += call.json.value("executeName", std::string()) == executeName;
    return count;
  }
  // Texts of the toasts opened, in order.
  std::vector<std::string> Toasts() const {
    std::vector<std::string> texts;
    for (const Opened& o : opened)
      if (o.id == QZ::Main::UIFormId::MsgDialogForm) texts.push_back(std::any_cast<std::string>(o.data));
    return texts;
  }
  // The cast throws if a confirm form was opened with another payload, which fails the test.
  std::vector<std::string> Notices() const {
    std::vector<std::string> texts;
    for (const Opened& o : opened)
      if (o.id == QZ::Main::UIFormId::QZConfirmForm) texts.push_back(std::any_cast<const QZ::Main::ConfirmFormData&>(o.data).Content);
    return texts;
  }
  // Every log line, to look for personal data.
  bool LogsMention(const std::string& text) const { return logs->Contains(text); }

  // Gives the platform account one task per id, in place of the list it had. The local account has
  // its own list, set through SetLocalGetWithdrawTaskList.
  static void PlatformTasks(const std::vector<std::string>& ids) {
    std::vector<QZ::Main::QZNormalStrategyWithdrawTaskData> tasks;
    for (const std::string& id : ids) {
      QZ::Main::QZNormalStrategyWithdrawTaskData task;
      task.getId = id;
      task.getRewardAmount = 1;
      task.isExtreme = true;
      tasks.push_back(task);
    }
    QZ::Main::GetCashManager::Instance().SetGetWithdrawTaskList(tasks);
  }

  Framework::UIComponent* ui = nullptr;
  std::vector<Opened> opened;
};

}  // namespace Testing
