/*
 * Opens two forms from the prefab files in the content folder and checks how long they stay open.
 * Each test copies the prefab into the test content and loads the matching form row first, because
 * opening a form needs both. The toast must show its text and close by its own timer, while the
 * advert form stays until HideNative() is called.
 */
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <iterator>
#include <string>

#include "FormTest.h"
#include "engine/ui/Text.h"
#include "game/lobby/MsgDialogForm.h"
#include "game/match/GameDataManager.h"
#include "game/platform/AdManager.h"
#include "support/ContentDir.h"

namespace {

using QZ::Main::UIFormId;
using QZ::Main::UiFormOpenType;
using QZ::Main::UiManager;

// The toast from its shipped template and form row.
class ToastFormTest : public Testing::FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    std::ifstream in(Testing::ContentDir() / "UI/Lobby/Prefabs/MsgDialogForm.prefab.json", std::ios::binary);
    // A fatal failure in SetUp keeps the test body from running, so a missing prefab is reported
    // here and not as a form that fails to open.
    ASSERT_TRUE(in);
    content->Write("UI/Lobby/Prefabs/MsgDialogForm.prefab.json",
                   std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    Table<QZ::Main::QZUIFormInfo>("\t10008\t\tLobby\tMsgDialogForm\tTop\tTrue\tFalse\n");
  }
  // Returns null when the form is not open or has another class, so the caller has to check before
  // using it.
  QZ::Main::MsgDialogForm* Open(std::any text) {
    UiManager::Instance().OpenUIForm(UIFormId::MsgDialogForm, std::move(text), UiFormOpenType::Immediately);
    // Opening takes some steps to finish even with the immediate option, so the lookup has to wait
    // for it.
    Settle();
    return dynamic_cast<QZ::Main::MsgDialogForm*>(QZ::Main::UIExtension::GetUIForm(ui, UIFormId::MsgDialogForm));
  }
  std::string Shown(QZ::Main::MsgDialogForm* form) const {
    // The path must match the object names inside the prefab; renaming either object there breaks
    // this lookup.
    return form->transform()->Find("Image/MessageTxt")->gameObject()->GetComponent<Engine::Text>()->text();
  }
};

TEST_F(ToastFormTest, ShowsItsTextAndClosesAfterTwoAndAHalfSeconds) {
  // The argument is a std::any. The int 42 is not a string, so the toast has to open with empty
  // text and still close on time.
  struct Case {
    std::any argument;
    std::string shown;
  } const cases[] = {{std::string("Saved"), "Saved"}, {42, ""}};
  for (const Case& c : cases) {
    QZ::Main::MsgDialogForm* form = Open(c.argument);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Shown(form), c.shown);
    // The two waits bracket the limit: at 2.4 seconds the toast is still open, at 2.6 it is gone.
    // The second case then starts with no toast left over.
    RunFor(2.4);
    EXPECT_NE(QZ::Main::UIExtension::GetUIForm(ui, UIFormId::MsgDialogForm), nullptr) << c.shown;
    RunFor(0.2);
    EXPECT_EQ(QZ::Main::UIExtension::GetUIForm(ui, UIFormId::MsgDialogForm), nullptr) << c.shown;
  }
}

}  // namespace

namespace {

// The desktop's stand-in for the native advert, from its shipped template.
class AdTestNativeFormTest : public Testing::FormTest {};

TEST_F(AdTestNativeFormTest, OpensWithTheHoldAndClosesAtOnceWhenItEnds) {
  std::ifstream in(Testing::ContentDir() / "UI/Main/Prefabs/AdTestNativeForm.prefab.json", std::ios::binary);
  ASSERT_TRUE(in);
  content->Write("UI/Main/Prefabs/AdTestNativeForm.prefab.json",
                 std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  Table<QZ::Main::QZUIFormInfo>("\t10051\t\tMain\tAdTestNativeForm\tTop\tFalse\tFalse\n");
  QZ::Main::GameDataManager::Instance().CompleteGameGuide();
  QZ::Main::AdManager::Instance().ShowNative(nullptr);
  Settle();
  EXPECT_NE(QZ::Main::UIExtension::GetUIForm(ui, UIFormId::AdTestNativeForm), nullptr);
  // The close has to be complete after the two steps below, without waiting for a timer as the
  // toast does.
  QZ::Main::AdManager::Instance().HideNative();
  Step();
  Step();
  EXPECT_EQ(QZ::Main::UIExtension::GetUIForm(ui, UIFormId::AdTestNativeForm), nullptr);
}

}  // namespace
