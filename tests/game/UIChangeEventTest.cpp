/*
 * Checks that UI change events wait in the event hub until its next update, then go to each
 * handler still subscribed, while the payload decides who reacts. FakeForm counts deliveries apart
 * from refreshes, which separates receiving an event from being addressed by it. The fixture adds
 * a hub per test, and Step runs the update that dispatches the queue.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/base/FrameworkEntry.h"
#include "framework/event/EventComponent.h"
#include "game/startup/ui/UIChangeEventArgs.h"
#include "support/EngineTest.h"

namespace {

using QZ::Main::UIChangeEventArgs;
using QZ::Main::UIChangeEventType;
using QZ::Main::UIFormId;

// An open form that listens to UI change events and refreshes on the
// addressed ones carrying its own id.
struct FakeForm {
  UIFormId id;
  int received = 0;
  int refreshed = 0;

  void OnUIChange(const void*, const Framework::GameEventArgs& e) {
    // The cast is unchecked; it holds because the handler is subscribed only under
    // UIChangeEventArgs::EventId().
    const auto& change = static_cast<const UIChangeEventArgs&>(e);
    ++received;
    if (change.EventType == UIChangeEventType::RefreshUI && change.Addresses(id)) ++refreshed;
  }
  // Builds a new handler on each call. Unsubscribing works with such a second one, as handlers
  // match by object and method.
  Framework::EventHandler Handler() { return Framework::EventHandler(this, &FakeForm::OnUIChange); }
};

class UIChangeEventTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    hub = Framework::FrameworkEntry::AddComponent<Framework::EventComponent>();
  }
  void Fire(UIChangeEventType type, std::any payload) {
    hub->Fire(this, UIChangeEventArgs::Create(type, std::move(payload)));
  }
  Framework::EventComponent* hub = nullptr;
};

TEST_F(UIChangeEventTest, QueuedEventsReachEveryOpenFormAndOnlyTheAddressedOneReacts) {
  FakeForm home{UIFormId::HomeForm};
  FakeForm profile{UIFormId::PersonCenterForm};
  FakeForm closing{UIFormId::GetCashForm};
  for (FakeForm* form : {&home, &profile, &closing}) hub->Subscribe(UIChangeEventArgs::EventId(), form->Handler());

  Fire(UIChangeEventType::RefreshUI, UIFormId::PersonCenterForm);
  Fire(UIChangeEventType::RefreshUI, UIFormId::HomeForm);
  Fire(UIChangeEventType::RefreshUI, std::any());  // no form id: nobody is addressed
  // Three events are already queued here, yet the leaving form gets none: receivers are looked up
  // at dispatch, not when an event is fired.
  hub->Unsubscribe(UIChangeEventArgs::EventId(), closing.Handler());  // closes before the dispatch
  EXPECT_EQ(home.received, 0) << "delivered at the hub's next update";

  Step();
  // All three events arrive, including the one with an empty payload, but each form refreshes
  // once, for its own id.
  EXPECT_EQ(home.received, 3);
  EXPECT_EQ(profile.received, 3);
  EXPECT_EQ(home.refreshed, 1);
  EXPECT_EQ(profile.refreshed, 1);
  EXPECT_EQ(closing.received, 0);
}

// Pins the numeric values, so inserting or reordering kinds in the enum fails here.
TEST_F(UIChangeEventTest, TheKindsKeepTheirValues) {
  EXPECT_EQ(static_cast<int>(UIChangeEventType::RefreshUI), 6);
  EXPECT_EQ(static_cast<int>(UIChangeEventType::PlayeFormButtonShow), 20);
  EXPECT_EQ(static_cast<int>(UIChangeEventType::UIOpenFormSetId), 29);
  EXPECT_EQ(static_cast<int>(UIChangeEventType::CloseTestAdNative), 31);
}

}  // namespace
