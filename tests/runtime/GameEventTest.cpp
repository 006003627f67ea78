/*
 * Checks how events travel from QZNotification through the hub to their handlers, and how the
 * pointer handler component forwards its events. Push queues an event until the next Step, while
 * PushNow delivers it inside the call. The fixture's handler writes each event as "type=data" into
 * received, so the order and number of deliveries can be compared as one list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/PointerEventData.h"
#include "engine/scene/GameObject.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/event/EventComponent.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/event/CustomEventHandler.h"
#include "runtime/event/QZEventArgs.h"
#include "runtime/event/QZNotification.h"
#include "support/EngineTest.h"

namespace {

using QZ::QZEventArgs;
using QZ::QZNotification;

constexpr int kStepEvent = 7;

class GameEventTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    hub = Framework::FrameworkEntry::AddComponent<Framework::EventComponent>();
    // QZNotification reaches the hub through this entry, so the counts read from hub below are
    // those of its subscriptions.
    QZ::GameEntryBase::SetEvent(hub);
  }
  void TearDown() override {
    // Cleared before the engine goes down, so that the static entry does not keep pointing at this
    // test's hub.
    QZ::GameEntryBase::SetEvent(nullptr);
    EngineTest::TearDown();
  }

  void OnStep(const void*, const Framework::GameEventArgs& e) {
    // The cast holds only because these tests send QZEventArgs under this id. The data must be a
    // std::string, or any_cast throws.
    const auto& args = static_cast<const QZEventArgs&>(e);
    received.push_back(args.EventType + "=" + std::any_cast<std::string>(args.UserData));
    if (pushInside) {
      // Reset before the push, so that the delivery of "later" does not push once more.
      pushInside = false;
      QZNotification::Push(this, kStepEvent, "later", std::string("2"));
    }
  }

  // Builds a new handler on each call. Removal works because handlers with the same object and
  // method count as equal.
  Framework::EventHandler Handler() { return Framework::EventHandler(this, &GameEventTest::OnStep); }

  Framework::EventComponent* hub = nullptr;
  std::vector<std::string> received;
  bool pushInside = false;
};

TEST_F(GameEventTest, AddingTwiceSubscribesOnceAndRemovingTwiceIsHarmless) {
  QZNotification::AddNotification(kStepEvent, Handler());
  // Both pairs of names work on one list: this second add leaves the count at 1.
  QZNotification::SubscribeNotification(kStepEvent, Handler());
  EXPECT_EQ(hub->Count(kStepEvent), 1);
  QZNotification::RemoveNotification(kStepEvent, Handler());
  EXPECT_EQ(hub->Count(kStepEvent), 0);
  QZNotification::UnsubscribeNotification(kStepEvent, Handler());
  EXPECT_EQ(hub->Count(kStepEvent), 0);
}

TEST_F(GameEventTest, PushIsDeliveredOnTheNextUpdateAndPushesDuringDeliveryWaitLonger) {
  QZNotification::AddNotification(kStepEvent, Handler());
  // Listens on the neighbouring id 8 and would leave its mark if delivery ignored the id.
  QZNotification::AddNotification(kStepEvent + 1, Framework::EventHandler(this, "other", [this](auto, auto&) {
                                    received.push_back("wrong id");
                                  }));
  pushInside = true;
  QZNotification::Push(this, kStepEvent, "first", std::string("1"));
  EXPECT_TRUE(received.empty()) << "queued, not delivered inside the call";
  Step();
  EXPECT_EQ(received, std::vector<std::string>{"first=1"});
  Step();
  EXPECT_EQ(received, (std::vector<std::string>{"first=1", "later=2"}));
}

TEST_F(GameEventTest, PushNowRunsTheHandlersInsideTheCall) {
  QZNotification::AddNotification(kStepEvent, Handler());
  QZNotification::PushNow(this, kStepEvent, "now", std::string("x"));
  EXPECT_EQ(received, std::vector<std::string>{"now=x"});
}

TEST_F(GameEventTest, ClearLeavesIdZeroAndEmptyReferences) {
  QZEventArgs e(kStepEvent, "key", std::string("payload"));
  EXPECT_EQ(e.Id(), kStepEvent);
  e.Clear();
  EXPECT_EQ(e.Id(), 0);
  EXPECT_TRUE(e.EventType.empty());
  EXPECT_FALSE(e.UserData.has_value());
}

TEST_F(GameEventTest, CustomHandlerIgnoresEventsWithoutCallbacksAndForwardsSetOnes) {
  auto& handler = *Engine::GameObject::Create("Handler")->AddComponent<QZ::CustomEventHandler>();
  Engine::PointerEventData data;
  // No callback is set yet, so these three calls must return quietly.
  handler.OnPointerClick(data);
  handler.OnDrag(data);
  handler.OnEndDrag(data);
  int clicks = 0;
  handler.ActionPointerClick = [&clicks](Engine::PointerEventData&) { ++clicks; };
  handler.OnPointerClick(data);
  // Only the click callback is set, so this call must not raise the count.
  handler.OnPointerDown(data);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
