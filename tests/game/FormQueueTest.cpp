#include <gtest/gtest.h>

#include "FormTest.h"

namespace {

using QZ::Main::UIFormId;
using QZ::Main::UiFormOpenType;
using QZ::Main::UiManager;

class FormQueueTest : public Testing::FormTest {};

// A queued form with a table row but no template fails while it loads; the
// forms queued behind it still open.
TEST_F(FormQueueTest, AQueuedFormWhoseTemplateFailsToLoadDoesNotHoldTheQueue) {
  Form("A");
  Form("B");
  Rows({{UIFormId::SettingForm, "A"}, {UIFormId::SignForm, "Missing"}, {UIFormId::TaskForm, "B"}});
  UiManager& manager = UiManager::Instance();
  manager.OpenUIForm(UIFormId::SettingForm, {}, UiFormOpenType::Queue);
  manager.OpenUIForm(UIFormId::SignForm, {}, UiFormOpenType::Queue);
  Settle();
  QZ::Main::UIExtension::CloseUIForm(ui, UIFormId::SettingForm);  // the missing one is tried now
  Settle();
  manager.OpenUIForm(UIFormId::TaskForm, {}, UiFormOpenType::Queue);
  Settle();
  EXPECT_EQ(Trace(), "A:Open A:Close B:Open");
  EXPECT_TRUE(logs->Contains("did not load; the queue goes on."));
}

}  // namespace
