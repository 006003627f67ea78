/*
 * Checks when behaviour hooks run as objects are created, disabled, destroyed or dropped by an
 * engine restart. A table of scenarios is set up, stepped for some frames and compared with the
 * exact hook log; the separate tests add Ref handles to see when objects really go away. Probes
 * act from inside their own hooks, so many changes happen in the middle of a frame. The log is
 * shared by the whole program, so set-up hooks are taken out with TakeLog wherever they would
 * clutter the expected list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "SceneProbe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using SceneTesting::Probe;
using SceneTesting::TakeLog;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class SceneLifecycleTest : public SceneTesting::SceneTest {};

// One scenario: set up objects, tick `frames`, expect this hook log.
struct LifecycleCase {
  const char* name;
  // Runs once, before the first frame. Hooks it triggers count towards `expected` unless it ends
  // them with TakeLog.
  std::function<void()> setup;
  int frames;
  std::vector<std::string> expected;
};

// The active state is set before the component is added, because adding to an active object runs
// Awake and OnEnable at once.
Probe* AddProbe(const std::string& tag, bool active = true) {
  GameObject* object = GameObject::Create(tag);
  object->SetActive(active);
  return object->AddComponent<Probe>(tag);
}

// `fn` runs the first time the probe reaches `hook`.
void OnFirst(Probe* probe, std::string hook, std::function<void(Probe&)> fn) {
  probe->action = [hook = std::move(hook), fn = std::move(fn), done = false](Probe& p, std::string_view h) mutable {
    if (done || h != hook) return;
    // Set before the call, so `fn` is not entered again if it triggers the same hook on this
    // probe.
    done = true;
    fn(p);
  };
}

const LifecycleCase kCases[] = {
    {"AddedToActiveObject", [] { AddProbe("a"); }, 2,
     {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}},
    {"AddedToInactiveObjectWaitsForActivation",
     [] {
       Probe* a = AddProbe("a", false);
       // Disabled while still asleep, so activation runs Awake but neither OnEnable nor, later,
       // Start.
       a->SetEnabled(false);
       a->gameObject()->SetActive(true);  // awake, but not enabled
     },
     1, {"a.Awake"}},
    {"StartsBeforeAnyUpdateOfTheFrame", [] {
       AddProbe("a");
       AddProbe("b");
     }, 1,
     {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start", "a.Update", "b.Update",
      "a.LateUpdate", "b.LateUpdate"}},
    {"CreatedDuringUpdateStartsNextFrame",
     [] { OnFirst(AddProbe("a"), "Update", [](Probe&) { AddProbe("b"); }); }, 2,
     {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate",  //
      "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}},
    {"DestroyedDuringUpdateGetsNoMoreCallsAndGoesAtCleanup",
     [] {
       Probe* a = AddProbe("a");
       Probe* b = AddProbe("b");
       // `b` is captured by value because the set-up function has returned by the time a frame
       // runs the action.
       OnFirst(a, "Update", [b](Probe&) {
         // Takes effect in two steps: b counts as inactive from here, so its Update and LateUpdate
         // are skipped, while OnDisable and OnDestroy wait until after a.LateUpdate.
         Engine::Destroy(b->gameObject());
         EXPECT_FALSE(b->gameObject()->activeInHierarchy());
         EXPECT_FALSE(b->isActiveAndEnabled());
       });
       TakeLog();
     },
     2,
     {"a.Start", "b.Start", "a.Update", "a.LateUpdate", "b.OnDisable", "b.OnDestroy",  //
      "a.Update", "a.LateUpdate"}},
    {"DestroyedAtOnceDuringUpdateLeavesTheWalkIntact",
     [] {
       // The order b, a, d puts the acting probe in the middle, with one neighbour already updated
       // and one still to come.
       Probe* b = AddProbe("b");
       Probe* a = AddProbe("a");
       Probe* d = AddProbe("d");
       OnFirst(a, "Update", [b, d](Probe&) {
         Engine::DestroyImmediate(d->gameObject());  // later in this frame's walk
         Engine::DestroyImmediate(b->gameObject());  // earlier
         // Wakes immediately but is not updated in this walk; its Start comes at the beginning of
         // the second frame.
         AddProbe("c");
       });
       TakeLog();
     },
     2,
     {"b.Start", "a.Start", "d.Start", "b.Update", "a.Update", "d.OnDisable", "d.OnDestroy", "b.OnDisable",
      "b.OnDestroy", "c.Awake", "c.OnEnable", "a.LateUpdate",  //
      "c.Start", "a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate"}},
    {"ComponentDestroyedAlone",
     [] {
       Probe* a = AddProbe("a");
       Probe* b = a->gameObject()->AddComponent<Probe>("b");
       OnFirst(a, "LateUpdate", [b](Probe&) { Engine::Destroy(b); });
       TakeLog();
     },
     2,
     {"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.OnDisable", "b.OnDestroy",  //
      "a.Update", "a.LateUpdate"}},
    {"DisabledBeforeFirstFrameNeverStarts",
     [] {
       Probe* a = AddProbe("a");
       TakeLog();
       // Runs after the log was emptied, so OnDisable is the only entry; the frame that follows
       // adds no Start.
       a->SetEnabled(false);
     },
     1, {"a.OnDisable"}},
};

TEST_F(SceneLifecycleTest, HookOrderTable) {
  for (const LifecycleCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // Restarting discards the previous case's objects without hooks, so cases cannot disturb one
    // another.
    Engine::Loop::Start(clock);
    TakeLog();
    c.setup();
    Step(c.frames);
    EXPECT_THAT(TakeLog(), ElementsAreArray(c.expected));
  }
}

TEST_F(SceneLifecycleTest, DestroyingAParentRunsHooksParentFirstThenFreesTheSubtree) {
  Probe* parent = AddProbe("p");
  GameObject* child = GameObject::Create("child", parent->transform());
  Probe* c = child->AddComponent<Probe>("c");
  const Ref<GameObject> childRef(child);
  const Ref<Probe> probeRef(c);
  const Ref<Engine::Transform> transformRef(child->transform());
  TakeLog();

  Engine::Destroy(parent->gameObject());
  EXPECT_TRUE(childRef && probeRef && transformRef);  // still there until the frame's cleanup
  EXPECT_FALSE(child->activeInHierarchy());
  Step();
  // The two hooks go in separate passes over the subtree: OnDisable for parent and child, then
  // OnDestroy for both.
  EXPECT_THAT(TakeLog(), ElementsAre("p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"));
  EXPECT_FALSE(childRef || probeRef || transformRef);
  EXPECT_TRUE(Engine::Scene::Roots().empty());
}

TEST_F(SceneLifecycleTest, ThrowingHookIsReportedAndOthersGoOn) {
  Probe* a = AddProbe("a");
  AddProbe("b");
  a->action = [](Probe&, std::string_view hook) {
    // Thrown after Hit has logged the call, so a.Update still appears. One exception in each of
    // two frames gives the count of 2.
    if (hook == "Update") throw std::runtime_error("broken update");
  };
  TakeLog();
  Step(2);
  EXPECT_THAT(TakeLog(), ElementsAre("a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate",
                                     "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
  EXPECT_EQ(logs->Count(Engine::LogType::Exception, "broken update"), 2);
}

TEST_F(SceneLifecycleTest, DestroyImmediateFromOwnHookIsDeferred) {
  Probe* a = AddProbe("a");
  const Ref<Probe> ref(a);
  bool aliveAfterCall = false;
  OnFirst(a, "Update", [&](Probe& self) {
    // The probe's own Update is still on the stack, so the object must outlive this call; it is
    // gone by the end of the step, and a warning is logged.
    Engine::DestroyImmediate(self.gameObject());
    aliveAfterCall = static_cast<bool>(ref);
  });
  Step();
  EXPECT_TRUE(aliveAfterCall);
  EXPECT_FALSE(ref);
  EXPECT_EQ(logs->Count(Engine::LogType::Warning, "DestroyImmediate"), 1);
}

TEST_F(SceneLifecycleTest, DestroyImmediateOutsideHooksIsAtOnce) {
  Probe* a = AddProbe("a");
  const Ref<Probe> ref(a);
  TakeLog();
  Engine::DestroyImmediate(a->gameObject());
  EXPECT_THAT(TakeLog(), ElementsAre("a.OnDisable", "a.OnDestroy"));
  EXPECT_FALSE(ref);
}

TEST_F(SceneLifecycleTest, DestroyHookMayDestroyMoreInTheSameCleanup) {
  Probe* a = AddProbe("a");
  Probe* b = AddProbe("b");
  const Ref<Probe> bRef(b);
  // Queued while cleanup is already running; the single Step below is enough only if cleanup also
  // picks up late additions.
  OnFirst(a, "OnDestroy", [b](Probe&) { Engine::Destroy(b->gameObject()); });
  Engine::Destroy(a->gameObject());
  Step();
  EXPECT_FALSE(bRef);
}

TEST_F(SceneLifecycleTest, EngineRestartDropsEveryObjectWithoutHooks) {
  Probe* a = AddProbe("a");
  const Ref<Probe> ref(a);
  TakeLog();
  Engine::Loop::Start(clock);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_TRUE(Engine::Scene::Roots().empty());
}

}  // namespace
