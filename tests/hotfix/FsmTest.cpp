/*
 * Runs the layer's state machine, its manager and the procedure manager over small states that
 * write their hooks into a journal, so the order of calls can be compared as a list. One test
 * works through a table of wrong calls and compares the exception texts. The others follow
 * machines from creation through start, change, events and data to shutdown. The states hold a
 * plain pointer to the journal, so each test declares it before the machines and it is destroyed
 * after them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/base/FrameworkException.h"
#include "hotfix/fsm/FsmManager.h"
#include "hotfix/procedure/ProcedureManager.h"

namespace {

using Framework::FrameworkException;
using QZ::Hotfix::Fsm;
using QZ::Hotfix::FsmEventHandler;
using QZ::Hotfix::FsmManager;
using QZ::Hotfix::FsmState;
using QZ::Hotfix::ProcedureBase;
using QZ::Hotfix::ProcedureManager;

// Only the type matters: its name forms the first part of a machine's full name.
struct Owner {};
// Not derived from FsmState. It serves as a wrong state type and, in the manager test, as a second
// owner type.
struct NotAState {};

// Records its hooks into a shared journal.
class Walk : public FsmState {
 public:
  explicit Walk(std::vector<std::string>* journal) : journal_(journal) {}
  void OnInit(Fsm&) override { journal_->push_back(Tag() + ".init"); }
  void OnEnter(Fsm&) override { journal_->push_back(Tag() + ".enter"); }
  void OnUpdate(Fsm&, float, float) override { journal_->push_back(Tag() + ".update"); }
  // The exclamation mark tells a leave caused by shutdown from one caused by a change of state.
  void OnLeave(Fsm&, bool isShutdown) override { journal_->push_back(Tag() + (isShutdown ? ".leave!" : ".leave")); }
  void OnDestroy(Fsm& fsm) override {
    journal_->push_back(Tag() + ".destroy");
    FsmState::OnDestroy(fsm);
  }

 protected:
  // Virtual so that Sprint keeps all the hooks and changes only the word written to the journal.
  virtual std::string Tag() const { return "walk"; }
  std::vector<std::string>* journal_;
};
class Sprint final : public Walk {
 public:
  using Walk::Walk;

 protected:
  std::string Tag() const override { return "sprint"; }
};
// No list contains it, so it stands for a proper state type that the machine does not have.
class Idle final : public FsmState {};

// Builds a fresh list for each machine, because the list owns its states and is moved into the
// machine. Walk before Sprint also fixes the order of the init and destroy entries.
Fsm::StateList States(std::vector<std::string>* journal) {
  Fsm::StateList states;
  states.push_back(std::make_unique<Walk>(journal));
  states.push_back(std::make_unique<Sprint>(journal));
  return states;
}

// Turns a call into its exception text. A call that wrongly succeeds gives the marker text and so
// fails the comparison instead of passing unnoticed.
std::string MessageOf(const std::function<void()>& misuse) {
  try {
    misuse();
  } catch (const FrameworkException& e) {
    return e.what();
  }
  return "(nothing thrown)";
}

TEST(HotfixFsm, MisuseFailsWithItsText) {
  std::vector<std::string> journal;
  Owner owner;
  FsmManager manager;
  // The cases share two machines, one started and one never started. They rely on a refused call
  // leaving its machine as it was, so that idle is still not running in the later cases.
  Fsm* running = manager.CreateFsm("running", &owner, States(&journal));
  running->Start<Walk>();
  Fsm* idle = manager.CreateFsm("idle", &owner, States(&journal));
  // Stays uninitialised: the one Initialize call in the table gets no manager and throws, so the
  // StartProcedure case after it still meets an unprepared object.
  ProcedureManager procedures;

  struct Case {
    const char* what;
    std::function<void()> misuse;
    std::string text;
  };
  // Each case is built so that one thing is wrong. The name in use is tried with the journal as
  // owner, a different owner type, and is refused all the same. The change on idle names Sprint,
  // which idle does have, so the only reason left is that it is not running.
  const std::vector<Case> cases = {
      {"no owner", [&] { Fsm("x", static_cast<Owner*>(nullptr), States(&journal)); }, "FSM owner is invalid."},
      {"no states", [&] { Fsm("x", &owner, Fsm::StateList{}); }, "FSM states is invalid."},
      {"an absent state",
       [&] {
         Fsm::StateList states = States(&journal);
         states.push_back(nullptr);
         Fsm("x", &owner, std::move(states));
       },
       "FSM states is invalid."},
      {"two states of one type",
       [&] {
         Fsm::StateList states = States(&journal);
         // States are told apart by type, so a second Walk object collides with the one already in
         // the list.
         states.push_back(std::make_unique<Walk>(&journal));
         Fsm("x", &owner, std::move(states));
       },
       "FSM state '(anonymous namespace).Walk' is already exist."},
      {"a name in use", [&] { manager.CreateFsm("idle", &journal, States(&journal)); }, "Already exist FSM 'idle'."},
      {"start while running", [&] { running->Start<Sprint>(); }, "FSM is running, can not start again."},
      {"start without type", [&] { idle->Start(nullptr); }, "State type is invalid."},
      {"start at a type that is no state", [&] { idle->Start<NotAState>(); },
       "State type '(anonymous namespace).NotAState' is invalid."},
      {"start at an unregistered state", [&] { idle->Start<Idle>(); },
       "FSM '(anonymous namespace).Owner.idle' can not start state '(anonymous namespace).Idle' which is not exist."},
      {"change when not running", [&] { idle->ChangeState(&typeid(Sprint)); }, "Current state is invalid."},
      {"change to an unregistered state", [&] { running->ChangeState(&typeid(Idle)); },
       "FSM '(anonymous namespace).Owner.running' can not change state to '(anonymous namespace).Idle' which is not "
       "exist."},
      {"change on no machine", [&] { FsmState::ChangeState<Sprint>(nullptr); }, "FSM is invalid."},
      {"fire when not running", [&] { idle->FireEvent(nullptr, 1); }, "Current state is invalid."},
      {"empty data name", [&] { running->SetData<int>("", 1); }, "Data name is invalid."},
      {"no results list", [&] { running->GetAllStates(nullptr); }, "Results is invalid."},
      {"subscribe no handler", [&] { running->CurrentState()->SubscribeEvent(1, FsmEventHandler()); },
       "Event handler is invalid."},
      {"query without owner type", [&] { manager.HasFsm(nullptr, "idle"); }, "Owner type is invalid."},
      {"destroy no machine", [&] { manager.DestroyFsm(static_cast<Fsm*>(nullptr)); }, "FSM is invalid."},
      {"procedures without manager", [&] { procedures.Initialize(nullptr, {}); }, "FSM manager is invalid."},
      {"procedure before initialize", [&] { procedures.StartProcedure<ProcedureBase>(); },
       "You must initialize procedure first."},
  };
  for (const Case& c : cases) EXPECT_EQ(MessageOf(c.misuse), c.text) << c.what;
}

TEST(HotfixFsm, ChangesAtOnceAndShutsDownEveryState) {
  std::vector<std::string> journal;
  Owner owner;
  Fsm fsm("", &owner, States(&journal));
  // With an empty name the full name is the owner type alone, without a trailing dot.
  EXPECT_EQ(fsm.FullName(), "(anonymous namespace).Owner");
  // The constructor runs OnInit on every state in list order. No state is entered until Start.
  EXPECT_EQ(journal, (std::vector<std::string>{"walk.init", "sprint.init"}));
  EXPECT_FALSE(fsm.IsRunning());

  journal.clear();
  fsm.Start<Walk>();
  fsm.Update(0.25f, 0.5f);
  // Time in the state adds up the first argument of Update, 0.25, and not the second, 0.5.
  EXPECT_FLOAT_EQ(fsm.CurrentStateTime(), 0.25f);
  FsmState::ChangeState<Sprint>(&fsm);
  // The change is immediate: no update between leave and enter.
  EXPECT_EQ(fsm.CurrentStateName(), "(anonymous namespace).Sprint");
  // The time belongs to the current state, so the change takes it from 0.25 back to 0.
  EXPECT_FLOAT_EQ(fsm.CurrentStateTime(), 0.0f);
  // Only the current state, Sprint, is left, with the shutdown flag set. After that both states
  // are destroyed in list order, including Walk, which had been left before.
  fsm.Shutdown();
  EXPECT_EQ(journal, (std::vector<std::string>{"walk.enter", "walk.update", "walk.leave", "sprint.enter", "sprint.leave!",
                                               "walk.destroy", "sprint.destroy"}));
  EXPECT_TRUE(fsm.IsDestroyed());
  EXPECT_FALSE(fsm.IsRunning());
}

TEST(HotfixFsm, EventsReachTheCurrentStatesHandlersAndDataIsTyped) {
  std::vector<std::string> journal;
  Owner owner;
  Fsm fsm("m", &owner, States(&journal));
  fsm.Start<Walk>();
  int calls = 0;
  // Adds the event's data to calls, so the total shows which events arrived. Only the first one
  // counts and gives 2; the event for id 8 would make it 102, and a delivery after the unsubscribe
  // would add another 2.
  const FsmEventHandler count(&calls, "count", [&](Fsm&, const void*, const std::any& data) {
    calls += std::any_cast<int>(data);
  });
  fsm.CurrentState()->SubscribeEvent(7, count);
  fsm.FireEvent(nullptr, 7, 2);
  fsm.FireEvent(nullptr, 8, 100);  // no handler for the id: nothing happens
  fsm.CurrentState()->UnsubscribeEvent(7, count);
  fsm.FireEvent(nullptr, 7, 2);
  EXPECT_EQ(calls, 2);

  EXPECT_FALSE(fsm.HasData("NextSceneId"));
  fsm.SetData<int>("NextSceneId", 1);
  EXPECT_EQ(fsm.GetData<int>("NextSceneId"), 1);
  // The value was stored as int. Asking for another type throws rather than converting.
  EXPECT_THROW(fsm.GetData<std::string>("NextSceneId"), FrameworkException);
  EXPECT_TRUE(fsm.RemoveData("NextSceneId"));
}

TEST(HotfixFsm, ManagerKeysMachinesByNameAndSkipsDestroyedOnes) {
  std::vector<std::string> journal;
  Owner owner;
  NotAState otherOwner;
  FsmManager manager;
  Fsm* a = manager.CreateFsm("a", &owner, States(&journal));
  a->Start<Walk>();
  Fsm* b = manager.CreateFsm("b", &otherOwner, States(&journal));
  b->Start<Sprint>();
  // Queried by any owner type, a machine is found by its name alone.
  EXPECT_EQ(manager.GetFsm(&typeid(int), "b"), b);
  journal.clear();
  manager.Update(0.1f, 0.1f);
  // The manager updates its machines in the order a, b: the first is in Walk, the second in
  // Sprint.
  EXPECT_EQ(journal, (std::vector<std::string>{"walk.update", "sprint.update"}));
  EXPECT_TRUE(manager.DestroyFsm(a));
  // The machine is already gone from the manager, so destroying it again by name reports false
  // instead of throwing, and only b is still counted.
  EXPECT_FALSE(manager.DestroyFsm("a"));
  EXPECT_EQ(manager.Count(), 1);
  manager.Shutdown();
  EXPECT_EQ(manager.Count(), 0);
}

}  // namespace
