/*
 * Checks the registry that owns the framework's components: adding and finding them by type,
 * updating them once a frame by priority, and shutting them down in reverse order. Small probe
 * components write their names to a global trace, which the tests compare with the expected order.
 * Step runs engine frames and thereby the component updates. A shutdown takes effect at once
 * between frames, but waits for the end of a frame when a component asks for it during its update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "framework/base/BaseComponent.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/base/FrameworkException.h"
#include "framework/config/ConfigComponent.h"
#include "framework/datanode/DataNodeComponent.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/debugger/DebuggerComponent.h"
#include "framework/entity/EntityComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/fsm/FsmComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/network/NetworkComponent.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/procedure/ProcedureComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/scene/SceneComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/ui/UIComponent.h"
#include "support/EngineTest.h"

namespace {

using Framework::FrameworkEntry;
using Framework::ShutdownType;

// Global because the registry creates the probes itself and a test needs their entries after they
// are gone.
std::vector<std::string> g_trace;

// Records its updates and shutdown under a name.
class Probe : public Framework::FrameworkComponent {
 public:
  Probe(std::string name, int priority) : FrameworkComponent(priority), name_(std::move(name)) {}
  void Update(float elapse, float real) override {
    g_trace.push_back(name_);
    lastElapse = elapse;
    lastReal = real;
  }
  void Shutdown() override { g_trace.push_back("~" + name_); }
  // A negative start value tells "never updated" from an update with zero elapsed time, which the
  // pause test expects.
  float lastElapse = -1.0f;
  float lastReal = -1.0f;

 private:
  std::string name_;
};
// Needs a constructor without arguments, as AddComponent is given just the type.
struct Low : Probe {
  Low() : Probe("low", 1) {}
};
struct High : Probe {
  High() : Probe("high", 50) {}
};

class FrameworkEntryTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Done last, so entries from probes that were shut down earlier do not reach the test.
    g_trace.clear();
  }
};

TEST_F(FrameworkEntryTest, UpdatesByPriorityAndShutsDownInReverse) {
  // Added in the opposite order to their priorities, so the trace shows that priority 50 goes
  // before 1 whatever the order of adding.
  FrameworkEntry::AddComponent<Low>();
  FrameworkEntry::AddComponent<High>();
  Step();
  EXPECT_EQ(g_trace, (std::vector<std::string>{"high", "low"}));
  std::vector<ShutdownType> handled;
  FrameworkEntry::SetShutdownHandler([&](ShutdownType type) { handled.push_back(type); });
  FrameworkEntry::Shutdown(ShutdownType::Restart);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"high", "low", "~low", "~high"}));
  EXPECT_EQ(handled, std::vector<ShutdownType>{ShutdownType::Restart});
  EXPECT_EQ(FrameworkEntry::ComponentCount(), 0);
  // The handler refers to the local vector, so it has to be removed before that vector goes out of
  // scope.
  FrameworkEntry::SetShutdownHandler(nullptr);
}

TEST_F(FrameworkEntryTest, FindsComponentsByBaseTypeAndRefusesDuplicates) {
  Low* low = FrameworkEntry::AddComponent<Low>();
  EXPECT_EQ(FrameworkEntry::GetComponent<Low>(), low);
  // A lookup by base class finds the derived component, so Probe leads to the same object as Low.
  EXPECT_EQ(FrameworkEntry::GetComponent<Probe>(), low);
  EXPECT_EQ(FrameworkEntry::GetComponent<High>(), nullptr);
  EXPECT_THROW(FrameworkEntry::AddComponent<Low>(), Framework::FrameworkException);
  EXPECT_EQ(FrameworkEntry::ComponentCount(), 1);
}

// Adds the types from left to right and then looks each one up. The registry must be empty
// beforehand, because the total is compared with the number of types. Adding a type twice would
// throw.
template <class... T>
void ExpectEachAddedAndFound() {
  (FrameworkEntry::AddComponent<T>(), ...);
  EXPECT_EQ(FrameworkEntry::ComponentCount(), static_cast<int>(sizeof...(T)));
  const bool found[] = {FrameworkEntry::GetComponent<T>() != nullptr...};
  for (bool f : found) EXPECT_TRUE(f);
}

TEST_F(FrameworkEntryTest, EveryBuiltinComponentHasItsOwnSlot) {
  using namespace Framework;
  ExpectEachAddedAndFound<BaseComponent, DataNodeComponent, DataTableComponent, DebuggerComponent, EntityComponent,
                          EventComponent, FsmComponent, LocalizationComponent, NetworkComponent, ObjectPoolComponent,
                          ProcedureComponent, ResourceComponent, SceneComponent, SettingComponent, SoundComponent,
                          UIComponent, ConfigComponent>();
}

TEST_F(FrameworkEntryTest, ShutdownAskedDuringAFrameWaitsForItsEnd) {
  struct Quitter : Probe {
    Quitter() : Probe("quitter", 100) {}
    void Update(float e, float r) override {
      // Records the name before asking for the shutdown, so the trace shows the request coming in
      // the middle of the frame.
      Probe::Update(e, r);
      FrameworkEntry::Shutdown(ShutdownType::None);
    }
  };
  FrameworkEntry::AddComponent<Quitter>();
  FrameworkEntry::AddComponent<Low>();
  Step();
  // "low" is still updated after the request, and both components are shut down only when the
  // frame is over.
  EXPECT_EQ(g_trace, (std::vector<std::string>{"quitter", "low", "~low", "~quitter"}));
}

TEST_F(FrameworkEntryTest, GameSpeedScalesElapsedTimeButNotRealTime) {
  auto* base = FrameworkEntry::AddComponent<Framework::BaseComponent>();
  Low* low = FrameworkEntry::AddComponent<Low>();
  base->SetGameSpeed(2.0f);
  // One frame of 0.1 s: at speed 2 the scaled time is 0.2, while the real time stays 0.1.
  Step(1, 0.1);
  EXPECT_NEAR(low->lastElapse, 0.2f, 1e-5);
  EXPECT_NEAR(low->lastReal, 0.1f, 1e-5);

  base->PauseGame();
  EXPECT_TRUE(base->IsGamePaused());
  Step(1, 0.1);
  EXPECT_FLOAT_EQ(low->lastElapse, 0.0f);
  base->ResumeGame();
  EXPECT_FLOAT_EQ(base->GameSpeed(), 2.0f) << "resume brings back the speed before the pause";
  // A negative speed is clamped to 0, so scaled time cannot run backwards.
  base->SetGameSpeed(-3.0f);
  EXPECT_FLOAT_EQ(base->GameSpeed(), 0.0f);
  // Also brings the engine's global time scale back to 1.
  base->ResetNormalGameSpeed();
  EXPECT_TRUE(base->IsNormalGameSpeed());
  EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(FrameworkEntryTest, NewEngineRunStartsWithAnEmptyKernel) {
  FrameworkEntry::AddComponent<Low>();
  // Starting a run shuts down what the previous one left, so the probe writes "~low" although
  // nobody called Shutdown.
  Engine::Loop::Start(clock);
  EXPECT_EQ(FrameworkEntry::ComponentCount(), 0);
  EXPECT_EQ(g_trace, std::vector<std::string>{"~low"});
}

}  // namespace
