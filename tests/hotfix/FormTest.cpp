/*
 * Drives the layer's UI forms through opening, running and closing, and reads the outcome from the
 * form objects, the logs and the recorded calls. An id goes through the layer's form table to an
 * asset, and the host component on that asset holds the layer form the tests inspect. One fixture
 * opens the layer's own forms by id; the one derived from it swaps in a fake asset loader and
 * traces a single dialog class call by call. Opening is not finished when the open call returns,
 * so the helpers settle, or answer the load and step, before a form is looked at.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/datatable/DataTableComponent.h"
#include "game/startup/UpdateResourceEventArgs.h"
#include "game/startup/tables/QZUIFormInfo.h"
#include "game/startup/ui/UIExtension.h"
#include "hotfix/datarow/HFRows.h"
#include "hotfix/host/HFClassDomain.h"
#include "hotfix/host/HFUGuiFormHost.h"
#include "hotfix/ui/ConfirmForm.h"
#include "hotfix/ui/HFDialogForm.h"
#include "hotfix/ui/HomeForm.h"
#include "hotfix/ui/MsgDialog.h"
#include "framework/UIComponentFakeAssets.h"
#include "HotfixUITest.h"
#include "support/ContentDir.h"

namespace {

using QZ::Hotfix::ConfirmForm;
using QZ::Hotfix::ConfirmFormData;
using QZ::Hotfix::HFGameEntry;
using QZ::Hotfix::HFUGuiFormHost;
using QZ::Hotfix::HFUIFormInfo;
using QZ::Hotfix::UIExtension;

// The layer started, with the shared form table and its own one read.
class HotfixFormTest : public Testing::HotfixUITest {
 protected:
  void SetUp() override {
    HotfixUITest::SetUp();
    StartLayerWithForms();
  }
  // The layer form of the open form of the id, as T.
  template <class T>
  T* FormOf(int formId) {
    // Either cast may give null: a null form or one with another logic has no host, and a host
    // with a form of another class has no T. Callers check the result before using it.
    auto* host = dynamic_cast<HFUGuiFormHost*>(UIExtension::GetUIForm(*ui, formId));
    return host ? dynamic_cast<T*>(host->HotfixForm()) : nullptr;
  }
  void Open(int formId, std::any userData = {}) {
    // A failed ASSERT leaves only this helper, not the calling test, so Settle is skipped and the
    // test runs on with no form open.
    ASSERT_TRUE(UIExtension::OpenUIForm(*ui, formId, std::move(userData)).has_value()) << formId;
    Settle();
  }
};

TEST_F(HotfixFormTest, TheLayersFormIdsResolveInItsOwnTableInBothEncodings) {
  for (const QZ::QZLoadType loadType : {QZ::QZLoadType::Text, QZ::QZLoadType::Bytes}) {
    SCOPED_TRACE(static_cast<int>(loadType));
    config->LoadType = loadType;
    // SetUp has already started the layer once. Starting it again on each pass makes it read the
    // table in the encoding just set.
    StartLayerWithForms();
    struct Row {
      int id;
      const char* asset;
      const char* group;
    };
    for (const Row& r : {Row{10000, "HomeForm", "Default"}, Row{10001, "ConfirmForm", "Top"},
                         Row{10002, "MsgDialog", "Top"}}) {
      const HFUIFormInfo* row = UIExtension::GetUIFormInfo(r.id);
      ASSERT_NE(row, nullptr) << r.id;
      EXPECT_EQ(row->ModuleName, "Hotfix");
      EXPECT_EQ(row->AssetName, r.asset);
      EXPECT_EQ(row->UIGroupName, r.group);
      EXPECT_FALSE(row->AllowMultiInstance);
    }
    // The shared table the layer also reads keeps the main layer's forms under those ids.
    EXPECT_EQ(HFGameEntry::DataTable().GetDataTable<HFUIFormInfo>()->GetDataRow(10000)->AssetName, "LoginForm");
    // An id only the main layer has a form for opens nothing through the layer.
    logs->Clear();
    EXPECT_EQ(UIExtension::GetUIFormInfo(10003), nullptr);
    EXPECT_EQ(UIExtension::OpenUIForm(*ui, 10003), std::nullopt);
    // The bare lookup and the refused open leave one warning between them, and no load is begun.
    EXPECT_EQ(logs->Count(Engine::LogType::Warning, "Can not load UI form '10003' from data table."), 1);
    EXPECT_TRUE(ui->GetAllLoadingUIFormSerialIds().empty());
  }
}

TEST_F(HotfixFormTest, TheMainLayersLookupNeverReachesALayerFormNorTheReverse) {
  // The main layer's form table as it ships.
  auto* mainTables = Framework::FrameworkEntry::AddComponent<Framework::DataTableComponent>();
  // The main layer's GetUIFormInfo takes only an id, so the table component has to be set here
  // before the lookup below.
  QZ::GameEntryBase::SetDataTable(mainTables);
  // Binary mode hands the parser the line endings exactly as they are in the file, on every
  // platform.
  std::ifstream in(Testing::ContentDir() / "DataTables" / "Txt" / "UIFormInfo.txt", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_TRUE(mainTables->CreateDataTable<QZ::Main::QZUIFormInfo>()->ParseData(text));
  for (const QZ::Main::QZUIFormInfo* row : mainTables->GetDataTable<QZ::Main::QZUIFormInfo>()->GetAllDataRows()) {
    EXPECT_NE(row->ModuleName, "Hotfix") << row->Id();
  }
  EXPECT_EQ(QZ::Main::UIExtension::GetUIFormInfo(10000)->AssetName, "LoginForm");

  Open(10000);
  const auto mainHome = static_cast<QZ::Main::UIFormId>(10000);
  ASSERT_NE(FormOf<QZ::Hotfix::HomeForm>(10000), nullptr);
  // Module name and asset name of the row, Hotfix and HomeForm, are both part of the path. That
  // keeps equal ids in the two tables apart as assets.
  EXPECT_EQ(UIExtension::GetUIForm(*ui, 10000)->UIForm()->UIFormAssetName(),
            "Assets/GameMain/QResources/UI/Hotfix/Prefabs/HomeForm.prefab.json");
  // For the main layer 10000 is LoginForm, which is not open, so the open HomeForm must not be
  // found under that id.
  EXPECT_FALSE(QZ::Main::UIExtension::HasUIForm(ui, mainHome));
  EXPECT_EQ(QZ::Main::UIExtension::GetUIForm(ui, mainHome), nullptr);
}

TEST_F(HotfixFormTest, ConfirmFormShowsItsRecordAndRunsTheTappedAction) {
  int confirmed = 0;
  int cancelled = 0;
  // std::any keeps the exact type, so a shared pointer to the record and the record itself are two
  // different payloads, and the form has to accept both. This is the shared one. The actions
  // capture the counters by reference and must not run after the test has ended.
  Open(10001, std::make_shared<ConfirmFormData>("Saved.", [&] { ++confirmed; }, true, "OK", "Tip"));
  // One confirm form at a time.
  EXPECT_EQ(UIExtension::OpenUIForm(*ui, 10001, std::make_shared<ConfirmFormData>()), std::nullopt);
  ConfirmForm* form = FormOf<ConfirmForm>(10001);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->mTitle && form->Content && form->mConfirmBtn && form->mCancelBtn && form->mConfirmText &&
              form->mCancelText);
  EXPECT_EQ(form->mTitle->text(), "Tip");
  EXPECT_EQ(form->Content->text(), "Saved.");
  EXPECT_EQ(form->mConfirmText->text(), "OK");
  // This record has no cancel action and no cancel text, so the label is empty and the button's
  // object is switched off.
  EXPECT_EQ(form->mCancelText->text(), "");
  EXPECT_FALSE(form->mCancelBtn->gameObject()->activeSelf());
  // One tap both runs the action and closes the form. The close is checked after Settle.
  form->mConfirmBtn->onClick.Invoke();
  Settle();
  EXPECT_EQ(confirmed, 1);
  EXPECT_FALSE(UIExtension::HasUIForm(*ui, 10001));

  // A question, given by value: both buttons, the cancel one runs its own action.
  Open(10001, ConfirmFormData("Quit?", [&] { ++confirmed; }, [&] { ++cancelled; }, "Yes", "No", "Quit"));
  form = FormOf<ConfirmForm>(10001);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->mCancelBtn->gameObject()->activeSelf());
  EXPECT_EQ(form->mCancelText->text(), "No");
  form->mCancelBtn->onClick.Invoke();
  Settle();
  EXPECT_EQ(cancelled, 1);
  // Still 1 from the first form: the cancel tap must not run the confirm action too.
  EXPECT_EQ(confirmed, 1);
  EXPECT_FALSE(UIExtension::HasUIForm(*ui, 10001));

  // Without its record the form says so and closes.
  Open(10001);
  // Opening succeeds even without a record, as Open asserts. The form then logs the message and is
  // gone by the time Settle returns.
  EXPECT_EQ(logs->Count(Engine::LogType::Log, "ConfirmForm needs a ConfirmFormData."), 1);
  EXPECT_FALSE(UIExtension::HasUIForm(*ui, 10001));
}

TEST_F(HotfixFormTest, HomeFormHidesTheBootScreenAndTheToastClosesItselfAfterItsTime) {
  int closeLoading = 0;
  // The handler is in place before the form opens, so the event cannot pass unseen. The same event
  // class carries other steps as well, so only CloseLoading is counted.
  events->Subscribe(QZ::Main::UpdateResourceEventArgs::EventId(),
                    Framework::EventHandler(this, "step", [&](const void*, const Framework::GameEventArgs& e) {
                      const auto& step = static_cast<const QZ::Main::UpdateResourceEventArgs&>(e);
                      if (step.EventType == QZ::Main::UpdateResourceEventType::CloseLoading) ++closeLoading;
                    }));
  Open(10000);
  Step();
  EXPECT_EQ(closeLoading, 1);
  QZ::Hotfix::HomeForm* home = FormOf<QZ::Hotfix::HomeForm>(10000);
  ASSERT_NE(home, nullptr);

  Open(10002, std::string("Saved"));
  auto* toast = FormOf<QZ::Hotfix::MsgDialog>(10002);
  ASSERT_NE(toast, nullptr);
  ASSERT_TRUE(toast->messageText);
  EXPECT_EQ(toast->messageText->text(), "Saved");
  EXPECT_EQ(UIExtension::GetUIForms(*ui, 10002).size(), 1u);
  // Together with the 0.5 seconds below this brackets the toast's life: still open after 2.2
  // seconds, gone after 2.7, both counted from the end of Open.
  RunFor(2.2);
  // The group name narrows the search. Row 10002 belongs to Top, so asking in Default finds
  // nothing although the toast is open.
  EXPECT_TRUE(UIExtension::HasUIForm(*ui, 10002, "Top"));
  EXPECT_FALSE(UIExtension::HasUIForm(*ui, 10002, "Default"));
  RunFor(0.5);
  EXPECT_FALSE(UIExtension::HasUIForm(*ui, 10002));

  logs->Clear();
  // Closing a known form that is not open only warns, and the warning can name its asset. Id 99
  // has no row, so its warning can give just the number.
  UIExtension::CloseUIForm(*ui, 10002);
  EXPECT_EQ(logs->Count(Engine::LogType::Warning, "Can not find UI form 'MsgDialog'"), 1);
  EXPECT_TRUE(UIExtension::GetUIForms(*ui, 99).empty());
  EXPECT_EQ(logs->Count(Engine::LogType::Warning, "Can not load UI form '99' from data table."), 1);
  UIExtension::CloseUIForm(*ui, *home);
  Settle();
  EXPECT_FALSE(UIExtension::HasUIForm(*ui, 10000));
}

// A pop-up dialog that writes down the life-cycle calls its host hands it.
class TraceDialog final : public QZ::Hotfix::HFDialogForm {
 public:
  // One list for all dialogs of the class, so the calls of two open dialogs are recorded in their
  // common order. It outlives a test, which is why the fixture clears it in SetUp.
  static std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
  }
  void OnOpen(const std::any& userData) override {
    // Of the hooks overridden here this is the one that calls its base; the others replace the
    // base behaviour with the record alone.
    HFDialogForm::OnOpen(userData);
    Calls().push_back("Open");
  }
  void OnClose(bool, const std::any&) override { Calls().push_back("Close"); }
  void OnPause() override { Calls().push_back("Pause"); }
  void OnResume(const std::any&) override { Calls().push_back("Resume"); }
  void OnCover(const std::any&) override { Calls().push_back("Cover"); }
  void OnReveal() override { Calls().push_back("Reveal"); }
  void OnRefocus(const std::any&) override { Calls().push_back("Refocus"); }
  // The depth goes into the entry, so a first dialog writes Depth1 and one opened above it Depth2.
  void OnDepthChanged(int, int depthInUIGroup) override { Calls().push_back("Depth" + std::to_string(depthInUIGroup)); }
  // Counted apart from the list, because an entry for each frame would make the expected strings
  // depend on the number of steps.
  void OnUpdate(float, float) override { ++updates; }
  int updates = 0;
};

// Opens TraceDialog from prototypes built in memory and compares its recorded calls as one string.
class HotfixDialogTest : public HotfixFormTest {
 protected:
  void SetUp() override {
    HotfixFormTest::SetUp();
    // The class is registered with the prefix QZ.Hotfix. while the host below is given the bare
    // name, so the host's lookup adds the prefix.
    QZ::Hotfix::HFClassDomain::Domain().RegisterType("QZ.Hotfix.TestTraceDialog", [] {
      // The any must hold a shared pointer to the base form: an any_cast matches the exact type
      // and would not convert one to TraceDialog.
      return std::any(std::shared_ptr<QZ::Hotfix::HFUGuiForm>(std::make_shared<TraceDialog>()));
    });
    TraceDialog::Calls().clear();
    ui->SetAssetLoader(assets.MakeLoader());
    // Two prototypes: Dialog has a Root child that can be scaled, Flat has none and so closes
    // without an animation.
    for (const bool withRoot : {true, false}) {
      Engine::GameObject* prototype = Engine::GameObject::Create(withRoot ? "Dialog" : "Flat");
      prototype->AddComponent<Engine::Canvas>();
      prototype->AddComponent<HFUGuiFormHost>()->m_HotfixUGuiFormName = "TestTraceDialog";
      Engine::GameObject::Create("BgImage", prototype->transform());
      if (withRoot) Engine::GameObject::Create("Root", prototype->transform());
      prototype->SetActive(false);
      assets.prototypes[prototype->name()] = prototype;
    }
  }
  TraceDialog* OpenDialog(const std::string& asset) {
    const int serialId = ui->OpenUIForm(asset, "Default", 0, true);
    // The load has to be answered before GetUIForm, whose result is used at once.
    assets.AnswerAll();
    Step();
    auto* host = dynamic_cast<HFUGuiFormHost*>(ui->GetUIForm(serialId)->Logic());
    return host ? dynamic_cast<TraceDialog*>(host->HotfixForm()) : nullptr;
  }
  static std::string Calls() {
    std::string all;
    // Joins the calls with single blanks, so Open and Depth1 become "Open Depth1". No calls give
    // an empty string.
    for (const std::string& call : TraceDialog::Calls()) all += (all.empty() ? "" : " ") + call;
    return all;
  }
  Testing::FakeAssets assets;
};

TEST_F(HotfixDialogTest, TheHostHandsEveryLifeCycleCallToItsLayerForm) {
  TraceDialog* below = OpenDialog("Dialog");
  ASSERT_NE(below, nullptr);
  EXPECT_EQ(Calls(), "Open Depth1");
  EXPECT_GT(below->updates, 0);
  TraceDialog::Calls().clear();

  TraceDialog* above = OpenDialog("Dialog");
  ASSERT_NE(above, nullptr);
  EXPECT_EQ(Calls(), "Open Depth2 Cover Pause");  // the new one opens on top, the one below is covered
  TraceDialog::Calls().clear();
  // Taken after the cover, so the three steps below must leave the number unchanged.
  const int updatesWhilePaused = below->updates;
  Step(3);
  EXPECT_EQ(below->updates, updatesWhilePaused);

  // Close called from code skips the shrinking that a background tap plays, so one step is enough.
  above->Close();
  Step();
  // The entries come from both dialogs: Close from the upper one, then Resume and Reveal from the
  // lower one, which undo Cover and Pause in reverse order.
  EXPECT_EQ(Calls(), "Close Resume Reveal");
}

TEST_F(HotfixDialogTest, APopUpScalesItsRootInAndOutAndOneWithoutRootClosesAtOnce) {
  TraceDialog* dialog = OpenDialog("Dialog");
  ASSERT_TRUE(dialog && dialog->mRootTransform);
  // OpenDialog has already run a step, so the root is on its way but not yet at full size. Another
  // 0.3 seconds complete it.
  EXPECT_LT(dialog->mRootTransform->localScale().x, 1.0f);
  RunFor(0.3);
  EXPECT_FLOAT_EQ(dialog->mRootTransform->localScale().x, 1.0f);
  // The background got a button: a tap shrinks the root, then closes.
  auto* bg = dialog->transform()->Find("BgImage")->gameObject()->GetComponent<Engine::Button>();
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->transition, Engine::Selectable::Transition::None);
  TraceDialog::Calls().clear();
  bg->onClick.Invoke();
  Step();
  // One step after the tap the root is still shrinking, so OnClose has not come yet. It follows
  // within the next 0.2 seconds, with the root left at 0.1.
  EXPECT_EQ(Calls(), "");
  RunFor(0.2);
  EXPECT_EQ(Calls(), "Close");
  EXPECT_FLOAT_EQ(dialog->mRootTransform->localScale().x, 0.1f);

  TraceDialog* flat = OpenDialog("Flat");
  ASSERT_TRUE(flat);
  EXPECT_FALSE(flat->mRootTransform);
  TraceDialog::Calls().clear();
  flat->transform()->Find("BgImage")->gameObject()->GetComponent<Engine::Button>()->onClick.Invoke();
  // There is no step between tap and check: without a root the close happens inside the tap.
  EXPECT_EQ(Calls(), "Close");
}

TEST_F(HotfixDialogTest, AHostNamingAClassTheLayerLacksOpensWithoutALayerForm) {
  Engine::GameObject* prototype = Engine::GameObject::Create("Unknown");
  // No class of this name is registered. The host logs one error and the UI form still opens, so
  // only HotfixForm is null.
  prototype->AddComponent<HFUGuiFormHost>()->m_HotfixUGuiFormName = "NoSuchForm";
  prototype->SetActive(false);
  assets.prototypes["Unknown"] = prototype;
  const int serialId = ui->OpenUIForm("Unknown", "Default");
  assets.AnswerAll();
  Step();
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "Can not find hot-update form class 'QZ.Hotfix.NoSuchForm'."), 1);
  auto* host = dynamic_cast<HFUGuiFormHost*>(ui->GetUIForm(serialId)->Logic());
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->HotfixForm(), nullptr);
}

}  // namespace
