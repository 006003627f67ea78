/*
 * Checks the two ways of sending a layer event: queued until the next update, or delivered inside
 * the call. The fixture starts the layer before each test and hands out a handler that appends the
 * event's type string to one list, so the order of the list is the order of delivery. Both tests
 * use id 5 and compare that list with the counts the event manager reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/base/FrameworkException.h"
#include "hotfix/event/HFEventArgs.h"
#include "hotfix/event/HFNotification.h"
#include "hotfix/event/PreloadEventArgs.h"
#include "HotfixTest.h"

namespace {

using QZ::Hotfix::HFEventArgs;
using QZ::Hotfix::HFGameEntry;
using QZ::Hotfix::HFNotification;

class HotfixEventTest : public Testing::HotfixTest {
 protected:
  void SetUp() override {
    HotfixTest::SetUp();
    HFGameEntry::Start();
  }
  Framework::EventHandler Handler() {
    return Framework::EventHandler(this, "received", [this](const void*, const Framework::GameEventArgs& e) {
      // The static cast checks nothing, so this handler fits only ids whose events are
      // HFEventArgs.
      received.push_back(static_cast<const HFEventArgs&>(e).EventType);
    });
  }
  std::vector<std::string> received;
};

TEST_F(HotfixEventTest, PushWaitsForTheNextUpdateAndPushNowDeliversAtOnce) {
  HFNotification::SubscribeNotification(5, Handler());
  HFNotification::Push(nullptr, 5, "queued", {});
  HFNotification::PushNow(nullptr, 5, "now", {});
  // Sent second but received first, while the queued event still waits and is counted as 1.
  EXPECT_EQ(received, (std::vector<std::string>{"now"}));
  EXPECT_EQ(HFGameEntry::Event().EventCount(), 1);
  HFGameEntry::Update(0.0f, 0.0f);
  EXPECT_EQ(received, (std::vector<std::string>{"now", "queued"}));
  EXPECT_EQ(HFGameEntry::Event().EventCount(), 0);
}

TEST_F(HotfixEventTest, NotificationSubscribesAHandlerOnceAndTheManagerRefusesADuplicate) {
  const Framework::EventHandler handler = Handler();
  HFNotification::SubscribeNotification(5, handler);
  // Adding the same handler again is ignored without an error, so one push gives one entry.
  HFNotification::AddNotification(5, handler);
  EXPECT_EQ(HFGameEntry::Event().Count(5), 1);
  HFNotification::PushNow(nullptr, 5, "once", {});
  EXPECT_EQ(received.size(), 1u);

  try {
    // Asked directly, the manager throws for the same duplicate, and for an empty handler.
    HFGameEntry::Event().Subscribe(5, handler);
    ADD_FAILURE() << "a duplicate handler was subscribed";
  } catch (const Framework::FrameworkException& e) {
    EXPECT_STREQ(e.what(), "Event '5' not allow duplicate handler.");
  }
  EXPECT_THROW(HFGameEntry::Event().Subscribe(5, Framework::EventHandler()), Framework::FrameworkException);

  HFNotification::UnsubscribeNotification(5, handler);
  HFNotification::RemoveNotification(5, handler);  // not subscribed any more: nothing happens
  EXPECT_EQ(HFGameEntry::Event().Count(5), 0);
  // An id without handlers is allowed.
  HFNotification::PushNow(nullptr, 5, "nobody", {});
  EXPECT_EQ(received.size(), 1u);
}

}  // namespace
