/*
 * Tests the state machine behind the procedures: the order of its hooks, when a requested change
 * takes effect, and what remains valid when a machine is destroyed from inside a hook. States
 * append words to a shared trace, and the tests compare the whole string after stepping the
 * engine. ChangeState only notes the request; the machine's next update leaves the old state,
 * enters the new one and updates it within the same step. The later tests use the state machine
 * component directly, without procedures.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/base/FrameworkEntry.h"
#include "framework/base/FrameworkException.h"
#include "framework/event/EventComponent.h"
#include "framework/fsm/FsmComponent.h"
#include "framework/procedure/ProcedureComponent.h"
#include "support/EngineTest.h"

namespace {

using Framework::EventComponent;
using Framework::EventHandler;
using Framework::FrameworkEntry;
using Framework::FrameworkException;
using Framework::GameEventArgs;
using Framework::ProcedureBase;
using Framework::ProcedureComponent;
using Framework::ProcedureOwner;

// Global because destroy hooks write to it while their states are going away, and the tests read
// it afterwards.
std::string g_trace;
// Separates words by single spaces with none in front, so a trace can be compared as one literal.
void Trace(const std::string& word) { g_trace += (g_trace.empty() ? "" : " ") + word; }

struct GoEvent : Framework::GameEvent<GoEvent> {
  // The event carries no data, so there is nothing to reset.
  void Clear() override {}
};

// Records its hooks; changes to Next when its update finds `go` set.
template <class Next>
class Traced : public ProcedureBase {
 public:
  explicit Traced(std::string name) : name_(std::move(name)) {}
  // Set from a test to make the next update ask for the change.
  bool go = false;
  void OnInit(ProcedureOwner&) override { Trace(name_ + ".init"); }
  void OnEnter(ProcedureOwner&) override { Trace(name_ + ".enter"); }
  void OnUpdate(ProcedureOwner& fsm, float, float) override {
    Trace(name_ + ".update");
    if (go) ChangeState<Next>(fsm);
  }
  // The suffix tells the two ways of leaving apart: a change gives ".leave", the end of the
  // machine ".shutdown".
  void OnLeave(ProcedureOwner&, bool isShutdown) override { Trace(name_ + (isShutdown ? ".shutdown" : ".leave")); }
  void OnDestroy(ProcedureOwner&) override { Trace(name_ + ".destroy"); }

 private:
  std::string name_;
};

// Declared ahead because First and Second name each other as the state to change to.
class Second;
// The entrance: asks for Second from an event handler, as the start-up procedures do.
class First : public Traced<Second> {
 public:
  First() : Traced("A") {}
  void OnEnter(ProcedureOwner& fsm) override {
    // Keeps "A.enter" in the trace, which this override would otherwise drop.
    Traced::OnEnter(fsm);
    // The handler holds a reference to the machine, so the machine has to stay alive for as long
    // as the event can be delivered.
    FrameworkEntry::GetComponent<EventComponent>()->Subscribe(
        GoEvent::EventId(), EventHandler(this, "go", [this, &fsm](const void*, const GameEventArgs&) {
          ChangeState<Second>(fsm);
          // Read straight after the request: it is true only if ChangeState returned without
          // switching.
          stillHereAfterAsking = fsm.CurrentState() == this;
        }));
  }
  bool stillHereAfterAsking = false;
};
class Second : public Traced<First> {
 public:
  Second() : Traced("B") {}
};
// Never part of the list from Procedures, so it serves as the unknown type in the misuse test.
class Stray : public Traced<First> {
 public:
  Stray() : Traced("X") {}
};

// The order of the list is the order in which the init and destroy hooks run.
std::vector<std::unique_ptr<ProcedureBase>> Procedures() {
  std::vector<std::unique_ptr<ProcedureBase>> list;
  list.push_back(std::make_unique<First>());
  list.push_back(std::make_unique<Second>());
  return list;
}

class ProcedureTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_trace.clear();
    // The event component must exist before Start, because First looks it up on entering.
    hub = FrameworkEntry::AddComponent<EventComponent>();
    procedures = FrameworkEntry::AddComponent<ProcedureComponent>();
    procedures->Initialize<First>(Procedures());
    procedures->Start();
  }
  EventComponent* hub = nullptr;
  ProcedureComponent* procedures = nullptr;
};

TEST_F(ProcedureTest, ChangeAskedInAnEventHandlerHappensOnTheNextUpdate) {
  First* first = procedures->GetProcedure<First>();
  EXPECT_EQ(g_trace, "A.init B.init A.enter");
  g_trace.clear();
  // Delivers inside the call, so the checks that follow see the state between the request and the
  // next update.
  hub->FireNow(nullptr, GoEvent::Acquire());
  EXPECT_TRUE(first->stillHereAfterAsking);
  EXPECT_EQ(procedures->CurrentProcedure(), first);
  EXPECT_EQ(g_trace, "");
  Step();
  EXPECT_EQ(procedures->CurrentProcedure(), procedures->GetProcedure<Second>());
  // The change comes before the update, so A gets no further update and B gets its first one in
  // the same step.
  EXPECT_EQ(g_trace, "A.leave B.enter B.update");
}

TEST_F(ProcedureTest, QueuedEventHandlerChangeWaitsForTheMachinesUpdate) {
  First* first = procedures->GetProcedure<First>();
  // Only queued here. The following step delivers the event, and the machine, updated later in
  // that step, already finds the request.
  hub->Fire(nullptr, GoEvent::Acquire());
  g_trace.clear();
  Step();
  EXPECT_TRUE(first->stillHereAfterAsking) << "not inside the handler";
  EXPECT_EQ(g_trace, "A.leave B.enter B.update") << "the hub delivers before the procedures update";
}

TEST_F(ProcedureTest, ChangeAskedInUpdateHappensOnTheFollowingUpdate) {
  procedures->GetProcedure<First>()->go = true;
  g_trace.clear();
  Step();
  EXPECT_EQ(g_trace, "A.update");
  Step(1, 0.25);
  // The first step only asked for the change; the second carries it out and then updates B.
  EXPECT_EQ(g_trace, "A.update A.leave B.enter B.update");
  // Only the 0.25 seconds of the second step count, because the time spent in A is dropped on
  // entry.
  EXPECT_NEAR(procedures->CurrentProcedureTime(), 0.25f, 1e-6) << "time restarts in the new procedure";
}

TEST_F(ProcedureTest, ShutdownLeavesAsShutdownAndDestroysEveryProcedure) {
  g_trace.clear();
  FrameworkEntry::Shutdown(Framework::ShutdownType::None);
  // Only the current procedure is left; B was never entered and is just destroyed.
  EXPECT_EQ(g_trace, "A.shutdown A.destroy B.destroy");
}

TEST_F(ProcedureTest, MisuseIsAFrameworkError) {
  EXPECT_THROW(procedures->Start(), FrameworkException) << "already running";
  EXPECT_THROW(procedures->Fsm()->ChangeState<Stray>(), FrameworkException) << "not a procedure of the machine";
  // A refused change must leave no request behind, or the next update would act on it.
  EXPECT_FALSE(procedures->Fsm()->HasPendingChange());
  EXPECT_THROW(procedures->Initialize<First>(Procedures()), FrameworkException) << "initialised twice";

  // A separate component, not yet initialised, so these failures come from the list itself. It
  // ends up without a current procedure.
  ProcedureComponent fresh;
  EXPECT_THROW(fresh.Initialize<Stray>(Procedures()), FrameworkException) << "entrance not among them";
  auto twice = Procedures();
  twice.push_back(std::make_unique<First>());
  // States are addressed by type, so a second First would make a change to that type ambiguous.
  EXPECT_THROW(fresh.Initialize<First>(std::move(twice)), FrameworkException) << "two of one type";
  EXPECT_EQ(fresh.CurrentProcedure(), nullptr);
}

TEST_F(ProcedureTest, MachineDataIsTyped) {
  ProcedureOwner& fsm = *procedures->Fsm();
  // A missing entry gives an empty optional, while an entry of another type throws, as the
  // std::string read below shows.
  EXPECT_EQ(fsm.GetData<int>("NextSceneId"), std::nullopt);
  fsm.SetData<int>("NextSceneId", 3);
  EXPECT_TRUE(fsm.HasData("NextSceneId"));
  EXPECT_EQ(fsm.GetData<int>("NextSceneId"), 3);
  EXPECT_THROW(fsm.GetData<std::string>("NextSceneId"), FrameworkException);
  fsm.SetData<std::string>("NextSceneId", "menu");
  EXPECT_EQ(fsm.GetData<std::string>("NextSceneId"), "menu") << "a new value may change the type";
  EXPECT_TRUE(fsm.RemoveData("NextSceneId"));
  EXPECT_FALSE(fsm.HasData("NextSceneId"));
}

using FsmTest = Testing::EngineTest;
// A local struct cannot have static data members, and the state no longer exists when the count is
// read, so the counter lives here.
int g_selfDestroyingUpdates = 0;

TEST_F(FsmTest, ComponentUpdatesItsMachinesAndDestroysOneFromItsOwnHook) {
  struct Owner {};
  Owner owner;
  // Destroys the machine while its own update is still on the stack, so the component has to cope
  // with losing the entry it is working on.
  struct SelfDestroying : Framework::FsmState<Owner> {
    void OnUpdate(Framework::Fsm<Owner>& fsm, float, float) override {
      ++g_selfDestroyingUpdates;
      FrameworkEntry::GetComponent<Framework::FsmComponent>()->DestroyFsm(fsm.Name());
    }
  };
  auto* machines = FrameworkEntry::AddComponent<Framework::FsmComponent>();
  std::vector<std::unique_ptr<Framework::FsmState<Owner>>> states;
  states.push_back(std::make_unique<SelfDestroying>());
  auto* fsm = machines->CreateFsm<Owner>("self", &owner, std::move(states));
  fsm->Start<SelfDestroying>();
  // The name identifies a machine, so a second one with the same name is refused while the first
  // exists.
  EXPECT_THROW(machines->CreateFsm<Owner>("self", &owner, {}), FrameworkException);
  Step();
  EXPECT_EQ(g_selfDestroyingUpdates, 1);
  // The name is free by the end of the step in which the hook ran.
  EXPECT_FALSE(machines->HasFsm("self"));
  Step();
  EXPECT_EQ(machines->Count(), 0);
}


// A machine going from state A to state B whose hook named by g_destroyIn
// destroys it; nothing of the machine may run after that.
struct Machine {};
// Holds a hook name plus state letter, such as "leaveA", to match the word built in Hook.
std::string g_destroyIn;

template <char Letter>
struct Logged : Framework::FsmState<Machine> {
  void Hook(Framework::Fsm<Machine>& fsm, const std::string& hook) {
    const std::string word = hook + Letter;
    Trace(word);
    // The word is traced before the comparison, so the destroying hook shows up itself. The
    // shutdown leave this triggers makes a different word, such as "shutA", and so does not ask
    // for destruction again.
    if (word == g_destroyIn) FrameworkEntry::GetComponent<Framework::FsmComponent>()->DestroyFsm(fsm.Name());
  }
  void OnEnter(Framework::Fsm<Machine>& fsm) override { Hook(fsm, "enter"); }
  void OnUpdate(Framework::Fsm<Machine>& fsm, float, float) override { Hook(fsm, "update"); }
  void OnLeave(Framework::Fsm<Machine>& fsm, bool isShutdown) override { Hook(fsm, isShutdown ? "shut" : "leave"); }
  // Writes to the trace without going through Hook, so it can never request another destruction.
  void OnDestroy(Framework::Fsm<Machine>&) override { Trace(std::string("destroy") + Letter); }
};

TEST_F(FsmTest, MachineDestroyedByAHookOfAStateChangeRunsNothingMore) {
  struct Case {
    const char* destroyIn;
    const char* trace;
  };
  // The state current at the moment of destruction gets the shutdown leave. In leaveA that is
  // still A, so B is never entered; in enterB it is already B, whose update is then skipped.
  const Case cases[] = {
      {"leaveA", "leaveA shutA destroyA destroyB"},
      {"enterB", "leaveA enterB shutB destroyA destroyB"},
      {"updateB", "leaveA enterB updateB shutB destroyA destroyB"},
  };
  auto* machines = FrameworkEntry::AddComponent<Framework::FsmComponent>();
  Machine owner;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destroyIn);
    std::vector<std::unique_ptr<Framework::FsmState<Machine>>> states;
    states.push_back(std::make_unique<Logged<'A'>>());
    states.push_back(std::make_unique<Logged<'B'>>());
    // Each round reuses the name, which works only if the previous machine is really gone.
    auto* fsm = machines->CreateFsm<Machine>("doomed", &owner, std::move(states));
    fsm->Start<Logged<'A'>>();
    // Only noted here, so clearing the trace afterwards removes nothing but "enterA", and the
    // leave falls into the first step.
    fsm->ChangeState<Logged<'B'>>();
    g_trace.clear();
    g_destroyIn = c.destroyIn;
    // The first step runs the change and the destruction; the second would expose any hook that
    // still ran afterwards.
    Step();
    Step();
    EXPECT_EQ(g_trace, c.trace);
    EXPECT_EQ(machines->Count(), 0);
  }
}

}  // namespace
