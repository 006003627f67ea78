/*
 * Tests the confirm form opened through UiManager, and the stand-alone confirm dialog and wait
 * overlay that MainUIManger shows. SetUp writes small prefabs with just the elements these look
 * up, and the tests then open a form, click by invoking the button's event, and let frames or time
 * pass with Settle, Step or RunFor. The order of closing, running the action and removing the
 * object is what most checks are about.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/FormTest.h"
#include "game/startup/BuiltinDataComponentGame.h"
#include "game/startup/GameEntry.h"
#include "game/startup/ui/ConfirmForm.h"
#include "game/startup/ui/ConfirmFormData.h"
#include "game/startup/ui/LoadWaitForm.h"
#include "game/startup/ui/MainUIManger.h"
#include "game/startup/ui/QZConfirmForm.h"

namespace {

using QZ::Main::ConfirmFormData;
using QZ::Main::MainUIManger;
using QZ::Main::UIFormId;
using QZ::Main::UiFormOpenType;
using QZ::Main::UiManager;

// The element paths the confirm form and the built-in dialogs look up.
constexpr const char* kConfirmForm = R"({"name": "QZConfirmForm", "rect": {},
  "components": [{"type": "QZConfirmForm"}],
  "children": [{"name": "Main", "rect": {}, "children": [
    {"name": "Bg", "rect": {}, "children": [{"name": "Title", "rect": {}, "children": [
      {"name": "Text", "rect": {}, "components": [{"type": "Text"}]}]}]},
    {"name": "Content", "rect": {}, "children": [{"name": "Text", "rect": {}, "components": [{"type": "Text"}]}]},
    {"name": "ButtonArea", "active": false, "rect": {}, "children": [
      {"name": "Confirm", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}],
       "children": [{"name": "Text", "rect": {}, "components": [{"type": "Text"}]}]},
      {"name": "Cancel", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}],
       "children": [{"name": "Text", "rect": {}, "components": [{"type": "Text"}]}]}]}]}]})";

// The fields map the component's members to child paths, so renaming a child here means changing
// its path too. "Ok/Text" and "Cancel/Text" tell the two labels apart, as both children are called
// Text.
constexpr const char* kBuiltinConfirm = R"({"name": "ConfirmForm", "rect": {},
  "components": [{"type": "ConfirmForm", "fields": {"MessageText": "Message", "ConfirmText": "Ok/Text",
    "CancelText": "Cancel/Text", "CancelButton": "Cancel", "OkButton": "Ok"}}],
  "children": [{"name": "bgImage", "rect": {}}, {"name": "Message", "rect": {}, "components": [{"type": "Text"}]},
    {"name": "Ok", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Text", "rect": {}, "components": [{"type": "Text"}]}]},
    {"name": "Cancel", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Text", "rect": {}, "components": [{"type": "Text"}]}]}]})";

constexpr const char* kLoadForm = R"({"name": "LoadForm", "rect": {}, "components": [{"type": "LoadWaitForm"}],
  "children": [{"name": "Main", "rect": {}, "children": [
    {"name": "Title", "rect": {}, "components": [{"type": "Text"}]}]}]})";

class DialogTest : public Testing::FormTest {
 protected:
  void SetUp() override {
    // Must come first, as the lines below use the content store and the table the base fixture
    // provides.
    FormTest::SetUp();
    content->Write("UI/Main/Prefabs/QZConfirmForm.prefab.json", kConfirmForm);
    content->Write("Builtin/ConfirmForm.prefab.json", kBuiltinConfirm);
    content->Write("Builtin/LoadForm.prefab.json", kLoadForm);
    // The shipped row: module "Main", group "Top", several instances allowed.
    Table<QZ::Main::QZUIFormInfo>("\t10009\t\tMain\tQZConfirmForm\tTop\tTrue\tFalse\n");
    QZ::Main::GameEntry::SetBuiltinDataGame(
        Framework::FrameworkEntry::AddComponent<QZ::Main::BuiltinDataComponentGame>());
  }

  // Takes the record by value and moves it on, so the actions in it reach the form without a copy
  // here. The result is null if no form of this type is open after settling, which callers must
  // check.
  QZ::Main::QZConfirmForm* OpenConfirm(ConfirmFormData data) {
    UiManager::Instance().OpenUIForm(UIFormId::QZConfirmForm, std::move(data), UiFormOpenType::Immediately);
    Settle();
    return dynamic_cast<QZ::Main::QZConfirmForm*>(QZ::Main::UIExtension::GetUIForm(ui, UIFormId::QZConfirmForm));
  }
  template <class T>
  static T* At(Engine::Component* root, const char* path) {
    // The path must lead to an existing child, since the result of Find is used unchecked.
    return root->transform()->Find(path)->gameObject()->GetComponent<T>();
  }
  // Invokes the event itself, with no pointer input, so it also reaches a button whose form is
  // already closed.
  static void Click(Engine::Component* root, const char* path) { At<Engine::Button>(root, path)->onClick.Invoke(); }
};

TEST_F(DialogTest, ConfirmFormShowsItsRecordAndAClickRunsItsActionOnceAfterClosing) {
  int confirmed = 0;
  // The third argument, true, hides the cancel button, and the fifth becomes the title.
  QZ::Main::QZConfirmForm* form = OpenConfirm(ConfirmFormData("Leave the match?", [&] { ++confirmed; }, true, "Yes",
                                                              "Exit", "Cancal"));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(At<Engine::Text>(form, "Main/Bg/Title/Text")->text(), "Exit");
  EXPECT_EQ(At<Engine::Text>(form, "Main/Content/Text")->text(), "Leave the match?");
  EXPECT_EQ(At<Engine::Text>(form, "Main/ButtonArea/Confirm/Text")->text(), "Yes");
  // The prefab stores ButtonArea as inactive, so the form itself must have switched it on.
  EXPECT_TRUE(form->transform()->Find("Main/ButtonArea")->gameObject()->activeSelf());
  EXPECT_FALSE(form->transform()->Find("Main/ButtonArea/Cancel")->gameObject()->activeSelf()) << "HideCancel";

  Click(form, "Main/ButtonArea/Confirm");
  EXPECT_EQ(confirmed, 1);
  // The form is already gone when the click returns, with no Settle in between.
  EXPECT_FALSE(QZ::Main::UIExtension::HasUIForm(ui, UIFormId::QZConfirmForm));
  Click(form, "Main/ButtonArea/Confirm");  // the closed form's button does nothing more
  EXPECT_EQ(confirmed, 1);

  // Two buttons, no cancel action: the cancel click only closes.
  form = OpenConfirm(ConfirmFormData("Sure?", [&] { ++confirmed; }, nullptr, "Yes", "No", "Tip"));
  ASSERT_NE(form, nullptr);
  // The form shown before had its cancel button hidden; that must not carry over to this one.
  EXPECT_TRUE(form->transform()->Find("Main/ButtonArea/Cancel")->gameObject()->activeSelf());
  Click(form, "Main/ButtonArea/Cancel");
  EXPECT_EQ(confirmed, 1);
  EXPECT_FALSE(QZ::Main::UIExtension::HasUIForm(ui, UIFormId::QZConfirmForm));
}

TEST_F(DialogTest, ConfirmActionThatOpensAnotherConfirmFormGetsIt) {
  // The action opens the same form id from inside the click. The first form has to close before
  // its action runs, or the closing could hit the new form instead.
  QZ::Main::QZConfirmForm* form = OpenConfirm(ConfirmFormData(
      "First", [] { UiManager::Instance().OpenUIForm(UIFormId::QZConfirmForm, ConfirmFormData::CreateNormal("Second")); },
      true, "OK", "Tip", "Cancal"));
  ASSERT_NE(form, nullptr);
  Click(form, "Main/ButtonArea/Confirm");
  Settle();
  // The lookup goes by id, which both forms share, so the text is what proves that the second one
  // is open.
  QZ::Main::UGuiForm* second = QZ::Main::UIExtension::GetUIForm(ui, UIFormId::QZConfirmForm);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(At<Engine::Text>(second, "Main/Content/Text")->text(), "Second");
}

TEST_F(DialogTest, StandAloneConfirmDialogAnswersOnceWithTheNewestActionAndGoes) {
  std::vector<std::string> answers;
  // The answers of this first call are worded differently, so the list shows whose action ran. The
  // second call replaces this action before any click, and "old yes" must not appear.
  MainUIManger::ShowDoubleConfirmForm("Update?", [&](bool ok) { answers.push_back(ok ? "old yes" : "old no"); },
                                      "Update", "Later");
  QZ::Main::ConfirmForm* dialog = MainUIManger::ConfirmForm();
  ASSERT_NE(dialog, nullptr);
  // Below the 32767 of the wait overlay, which is therefore drawn over this dialog.
  EXPECT_EQ(dialog->gameObject()->GetComponent<Engine::Canvas>()->ownSortingOrder(), 32000);
  EXPECT_TRUE(dialog->CancelButton->gameObject()->activeSelf());
  MainUIManger::ShowSingleConfirmForm("Network lost", [&](bool ok) { answers.push_back(ok ? "yes" : "no"); }, "Retry");
  EXPECT_EQ(MainUIManger::ConfirmForm(), dialog) << "the kept dialog takes the new texts";
  EXPECT_EQ(dialog->MessageText->text(), "Network lost");
  // The label goes back to its default although the button is hidden, so "Later" from the first
  // call does not linger.
  EXPECT_EQ(dialog->CancelText->text(), "取消");
  EXPECT_FALSE(dialog->CancelButton->gameObject()->activeSelf()) << "one button";

  dialog->OkButton->onClick.Invoke();
  // Removal waits for the next Step, so this second click still meets a live dialog, and it must
  // not answer again.
  dialog->OkButton->onClick.Invoke();
  Step();
  EXPECT_EQ(answers, (std::vector<std::string>{"yes"}));
  EXPECT_EQ(MainUIManger::ConfirmForm(), nullptr) << "removed after the click";
  // A null action is allowed for a dialog that just informs.
  MainUIManger::ShowSingleConfirmForm("Again", nullptr, "OK");
  EXPECT_NE(MainUIManger::ConfirmForm(), nullptr) << "a new one is made";
}

TEST_F(DialogTest, WaitOverlayWaitsForItsHideOrItsTimeOut) {
  int done = 0;
  // A time of -1 means no time-out, which is why 30 s change nothing.
  MainUIManger::ShowLoadWaitForm(true, "Switching", -1, [&] { ++done; });
  QZ::Main::LoadWaitForm* overlay = MainUIManger::LoadWaitForm();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->loadText->text(), "Switching");
  EXPECT_EQ(overlay->gameObject()->GetComponent<Engine::Canvas>()->ownSortingOrder(), 32767);
  RunFor(30);
  EXPECT_NE(MainUIManger::LoadWaitForm(), nullptr) << "no time-out";
  MainUIManger::ShowLoadWaitForm(false);
  Step();
  EXPECT_EQ(MainUIManger::LoadWaitForm(), nullptr);
  // Hiding the overlay by hand does not run the completion; that belongs to the time-out.
  EXPECT_EQ(done, 0);

  // The first completion adds 10 and the second adds 1, so the final value tells which of them
  // ran: 1 means just the newer, 11 would mean both.
  MainUIManger::ShowLoadWaitForm(true, "Paying", 10, [&] { done += 10; });
  RunFor(5);
  MainUIManger::ShowLoadWaitForm(true, "Still paying", 10, [&] { ++done; });  // restarts the wait
  // 12 s after the first call its 10 s would be over, but the second call restarted the wait and
  // has used just 7 s. The next 3.5 s bring it to 10.5 s and the time-out.
  RunFor(7);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(MainUIManger::LoadWaitForm()->loadText->text(), "Still paying");
  RunFor(3.5);
  EXPECT_EQ(done, 1) << "only the newest completion runs";
  // The time-out removes the overlay itself, with no hide call.
  EXPECT_EQ(MainUIManger::LoadWaitForm(), nullptr);
  MainUIManger::ShowLoadWaitForm(false);  // finds the removed overlay: nothing happens
  EXPECT_EQ(done, 1);
}

}  // namespace
