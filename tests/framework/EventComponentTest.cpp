/*
 * Checks the event hub from two sides. A table of small scripts runs against a free-standing hub
 * whose Update is called by hand, and each handler writes a word to a trace, so the order of
 * delivery can be compared as text. The fixture tests instead register the hub with the framework
 * and let engine frames drive it, looking at senders, logged errors, handler identity, refused
 * calls and shutdown. Both sides share the reference pool: an event is acquired, handed to Fire or
 * FireNow, and expected back in the pool once it has been delivered or dropped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/base/FrameworkEntry.h"
#include "framework/base/FrameworkException.h"
#include "framework/event/EventComponent.h"
#include "framework/event/GameEventArgs.h"
#include "framework/pool/ReferencePool.h"
#include "support/EngineTest.h"

namespace {

using Framework::EventComponent;
using Framework::EventHandler;
using Framework::FrameworkException;
using Framework::GameEventArgs;
using Framework::ReferencePool;

struct NumberEvent : Framework::GameEvent<NumberEvent> {
  int value = 0;
  // The reset doubles as a probe: a test that keeps the address of a delivered event reads 0 here
  // once the event has been released.
  void Clear() override { value = 0; }
};

struct OtherEvent : Framework::GameEvent<OtherEvent> {
  void Clear() override {}
};

// The caller gives the event away by passing it to Fire or FireNow and must not release it itself;
// the usingCount checks expect 0 after delivery.
NumberEvent* Make(int value) {
  NumberEvent* e = NumberEvent::Acquire();
  e->value = value;
  return e;
}

// The cast is unchecked, so this may be used only in handlers subscribed under
// NumberEvent::EventId().
int ValueOf(const GameEventArgs& e) { return static_cast<const NumberEvent&>(e).value; }

// One hub and a trace of "<handler><value>" words in call order.
struct Script {
  EventComponent hub;
  std::string trace;
  // Only the address matters and the number is not read. Each Script has its own address, so equal
  // handler names in two scripts stay distinct.
  int owner = 0;  // identity of the scripted handlers

  // The lambda holds copies of name and also because it outlives this call, but it keeps a plain
  // pointer to the Script, which therefore must stay where it is while its handlers are
  // subscribed.
  EventHandler Handler(const std::string& name, std::function<void(int)> also = {}) {
    return EventHandler(&owner, name, [this, name, also](const void*, const GameEventArgs& e) {
      // The word is written before the extra action runs, so whatever that action triggers appears
      // later in the trace: a nested FireNow gives "a1 a5", not "a5 a1".
      trace += (trace.empty() ? "" : " ") + name + std::to_string(ValueOf(e));
      if (also) also(ValueOf(e));
    });
  }
  void Subscribe(const std::string& name, std::function<void(int)> also = {}) {
    hub.Subscribe(NumberEvent::EventId(), Handler(name, std::move(also)));
  }
  // Builds a fresh handler with a new lambda, so removal works only because handlers are matched
  // by owner and name, not by the function they hold.
  void Unsubscribe(const std::string& name) { hub.Unsubscribe(NumberEvent::EventId(), Handler(name)); }
};

// The trace is never cleared between the three snapshots. Equal afterFirst and afterSecond texts
// therefore mean that the second update delivered nothing.
struct OrderingCase {
  const char* name;
  std::function<void(Script&)> run;
  const char* atOnce;       // trace before any update
  const char* afterFirst;   // after the first update
  const char* afterSecond;  // after the second update
};

TEST(EventOrdering, DeliveryFollowsTheTable) {
  const std::vector<OrderingCase> cases = {
      {"queued events wait for the update and keep their order",
       [](Script& s) {
         s.Subscribe("a");
         for (int v : {1, 2, 3}) s.hub.Fire(nullptr, Make(v));
       },
       "", "a1 a2 a3", "a1 a2 a3"},
      {"handlers run in subscription order",
       [](Script& s) {
         s.Subscribe("b");
         s.Subscribe("a");
         s.hub.Fire(nullptr, Make(1));
       },
       "", "b1 a1", "b1 a1"},
      {"an event fired during delivery waits for a later update",
       [](Script& s) {
         // The test for 1 ends the chain: event 1 queues event 2, and event 2 queues nothing.
         // Without it each update would leave another event behind.
         s.Subscribe("a", [&s](int v) {
           if (v == 1) s.hub.Fire(nullptr, Make(2));
         });
         s.hub.Fire(nullptr, Make(1));
       },
       "", "a1", "a1 a2"},
      {"a handler subscribed during delivery misses that delivery only",
       [](Script& s) {
         // Subscribing "b" again on event 2 would be a double subscription, which the hub refuses,
         // hence the test for 1. Event 1 reaches "a" alone, event 2 reaches both, giving "a1 a2
         // b2".
         s.Subscribe("a", [&s](int v) {
           if (v == 1) s.Subscribe("b");
         });
         s.hub.Fire(nullptr, Make(1));
         s.hub.Fire(nullptr, Make(2));
       },
       "", "a1 a2 b2", "a1 a2 b2"},
      {"a handler unsubscribed during delivery is not called afterwards",
       [](Script& s) {
         // "b" stands after "a" in the order, so it is removed before its turn for event 1 comes
         // and gets neither event.
         s.Subscribe("a", [&s](int v) {
           if (v == 1) s.Unsubscribe("b");
         });
         s.Subscribe("b");
         s.hub.Fire(nullptr, Make(1));
         s.hub.Fire(nullptr, Make(2));
       },
       "", "a1 a2", "a1 a2"},
      {"a handler may unsubscribe itself",
       [](Script& s) {
         // Removing the running handler must not make the loop skip its neighbour: "b" still gets
         // event 1, and event 2 finds "b" alone.
         s.Subscribe("a", [&s](int) { s.Unsubscribe("a"); });
         s.Subscribe("b");
         s.hub.Fire(nullptr, Make(1));
         s.hub.Fire(nullptr, Make(2));
       },
       "", "a1 b1 b2", "a1 b1 b2"},
      {"FireNow inside a queued delivery runs at once, nested",
       [](Script& s) {
         // Event 5 goes through both handlers while event 1 is still at "a"; then the outer
         // delivery goes on to "b", hence "a1 a5 b5 b1". Without the test for 1 the handler would
         // call itself endlessly.
         s.Subscribe("a", [&s](int v) {
           if (v == 1) s.hub.FireNow(nullptr, Make(5));
         });
         s.Subscribe("b");
         s.hub.Fire(nullptr, Make(1));
       },
       "", "a1 a5 b5 b1", "a1 a5 b5 b1"},
      {"FireNow outside an update is delivered before it returns",
       [](Script& s) {
         s.Subscribe("a");
         s.hub.FireNow(nullptr, Make(7));
       },
       "a7", "a7", "a7"},
  };
  for (const OrderingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new hub and trace for each row keep subscriptions and words from leaking into the next
    // one.
    Script script;
    c.run(script);
    EXPECT_EQ(script.trace, c.atOnce);
    // Zero elapsed time is enough, as delivery hangs on the call to Update and not on time
    // passing.
    script.hub.Update(0.0f, 0.0f);
    EXPECT_EQ(script.trace, c.afterFirst);
    script.hub.Update(0.0f, 0.0f);
    EXPECT_EQ(script.trace, c.afterSecond);
    // The pool is reached through static calls and outlives the script, so an event lost in one
    // row would also show up in the rows after it.
    EXPECT_EQ(ReferencePool::GetInfo<NumberEvent>().usingCount, 0) << "every delivered event is back in the pool";
  }
}

class EventHubTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    // Base set-up goes first: starting an engine run empties the framework's component list, so a
    // hub added before such a start would be lost.
    EngineTest::SetUp();
    hub = Framework::FrameworkEntry::AddComponent<EventComponent>();
  }
  // Borrowed from FrameworkEntry, which owns the component. After a framework shutdown the pointer
  // must not be used.
  EventComponent* hub = nullptr;
};

TEST_F(EventHubTest, QueuedEventIsDeliveredByTheFrameAndClearedIntoThePool) {
  const NumberEvent* seen = nullptr;
  int seenValue = 0;
  // Serves as an address to compare; the hub passes the sender on to the handler untouched.
  const int sender = 0;
  const void* seenSender = nullptr;
  hub->Subscribe(NumberEvent::EventId(), EventHandler(this, "h", [&](const void* from, const GameEventArgs& e) {
                   // Keeps the address beyond the delivery, so the test can look at the record
                   // after it has gone back to the pool.
                   seen = &static_cast<const NumberEvent&>(e);
                   seenValue = ValueOf(e);
                   seenSender = from;
                 }));
  NumberEvent* e = Make(42);
  hub->Fire(&sender, e);
  EXPECT_EQ(hub->EventCount(), 1);
  Step();
  EXPECT_EQ(seenValue, 42);
  EXPECT_EQ(seenSender, &sender);
  EXPECT_EQ(hub->EventCount(), 0);
  EXPECT_FALSE(ReferencePool::IsAcquired(e));
  EXPECT_EQ(seen->value, 0) << "Clear ran on release";
  // Takes the record out again, so the release on the next line is needed to bring the count of
  // used events back to 0.
  EXPECT_EQ(NumberEvent::Acquire(), e) << "the record is reused";
  ReferencePool::Release(e);
}

TEST_F(EventHubTest, ThrowingHandlerIsReportedAndTheOthersStillRun) {
  int calls = 0;
  // The throwing handler is subscribed first, so a count of 1 in the second one proves that
  // delivery went on after the exception.
  hub->Subscribe(NumberEvent::EventId(),
                 EventHandler(this, "bad", [](const void*, const GameEventArgs&) { throw std::runtime_error("boom"); }));
  hub->Subscribe(NumberEvent::EventId(), EventHandler(this, "good", [&](const void*, const GameEventArgs&) { ++calls; }));
  hub->Fire(nullptr, Make(1));
  Step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(logs->Count(Engine::LogType::Exception, "boom"), 1);
  EXPECT_EQ(ReferencePool::GetInfo<NumberEvent>().usingCount, 0);
}

class Listener {
 public:
  void OnEvent(const void*, const GameEventArgs&) { ++calls; }
  int calls = 0;
};

TEST_F(EventHubTest, HandlerIdentityFollowsObjectAndMethod) {
  Listener first, second;
  const int id = NumberEvent::EventId();
  hub->Subscribe(id, EventHandler(&first, &Listener::OnEvent));
  // Each check builds a new handler object, so a match comes from the pair of object and method.
  // The same method on another object, or the same pair under another id, does not match.
  EXPECT_TRUE(hub->Check(id, EventHandler(&first, &Listener::OnEvent)));
  EXPECT_FALSE(hub->Check(id, EventHandler(&second, &Listener::OnEvent)));
  EXPECT_FALSE(hub->Check(OtherEvent::EventId(), EventHandler(&first, &Listener::OnEvent)));
  hub->Subscribe(id, EventHandler(&second, &Listener::OnEvent));
  hub->FireNow(nullptr, Make(1));
  // One event and two subscriptions of the same method on different objects: 1 + 1 = 2.
  EXPECT_EQ(first.calls + second.calls, 2);
  hub->Unsubscribe(id, EventHandler(&first, &Listener::OnEvent));
  EXPECT_FALSE(hub->Check(id, EventHandler(&first, &Listener::OnEvent)));
  EXPECT_EQ(hub->Count(id), 1);
}

TEST_F(EventHubTest, MisuseIsAFrameworkError) {
  Listener listener;
  const int id = NumberEvent::EventId();
  const EventHandler handler(&listener, &Listener::OnEvent);
  hub->Subscribe(id, handler);
  EXPECT_THROW(hub->Subscribe(id, handler), FrameworkException) << "double subscription";
  // The refused second subscription leaves the first one in place.
  EXPECT_EQ(hub->Count(id), 1);
  EXPECT_THROW(hub->Unsubscribe(OtherEvent::EventId(), handler), FrameworkException) << "unknown id";
  EXPECT_THROW(hub->Subscribe(id, EventHandler()), FrameworkException) << "empty handler";

  // Lives on the stack and was never acquired from the pool, so the hub must refuse it before
  // queueing; EventCount stays at 0 below.
  NumberEvent notPooled;
  EXPECT_THROW(hub->Fire(nullptr, &notPooled), FrameworkException);
  EXPECT_THROW(hub->FireNow(nullptr, nullptr), FrameworkException);
  EXPECT_EQ(hub->EventCount(), 0);
}

TEST_F(EventHubTest, EventWithoutHandlerGoesToTheDefaultHandlerOrIsReported) {
  // Neither a handler nor a default handler exists yet, so the event ends in one error line
  // instead of an exception.
  hub->FireNow(nullptr, OtherEvent::Acquire());
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "has no handler"), 1);
  int defaults = 0;
  hub->SetDefaultHandler([&](const void*, const GameEventArgs&) { ++defaults; });
  hub->Fire(nullptr, OtherEvent::Acquire());
  Step();
  EXPECT_EQ(defaults, 1);
  // Covers both events, the one that was only reported and the one given to the default handler.
  EXPECT_EQ(ReferencePool::GetInfo<OtherEvent>().usingCount, 0);
}

TEST_F(EventHubTest, ShutdownGivesWaitingEventsBack) {
  hub->Subscribe(NumberEvent::EventId(), EventHandler(this, "h", [](const void*, const GameEventArgs&) {}));
  // No Step follows, so the event is still waiting when the shutdown comes, and it must be
  // released without having been delivered.
  hub->Fire(nullptr, Make(1));
  Framework::FrameworkEntry::Shutdown(Framework::ShutdownType::None);
  EXPECT_EQ(Framework::FrameworkEntry::GetComponent<EventComponent>(), nullptr);
  EXPECT_EQ(ReferencePool::GetInfo<NumberEvent>().usingCount, 0);
}

}  // namespace
