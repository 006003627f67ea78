/*
 * Checks the promises returned for entity shows and asset loads, their use inside a frame task,
 * and the shared wait objects. A show completes in two stages: AnswerAll delivers the requested
 * assets, and a later Step lets the event hub pass the outcome on to the promise. Failures arrive
 * as a faulted promise with a message, and a task awaiting it gets them as an exception. The
 * loading tests use real files in a temporary content folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Application.h"
#include "engine/task/Tasks.h"
#include "framework/entity/EntityLogic.h"
#include "framework/resource/ResourceComponent.h"
#include "runtime/await/AwaitableExtension.h"
#include "runtime/await/ShareWait.h"
#include "runtime/entity/Entity.h"
#include "runtime/entity/EntityData.h"
#include "support/TempDir.h"
#include "EntityTestSupport.h"

namespace {

using QZ::AwaitableExtension;
using QZ::EntityData;

class AwaitTest : public Testing::EntityRunTest {
 protected:
  QZ::Promise<Engine::Ref<Framework::EntityLogic>> ShowPiece(EntityData& data, const std::string& asset = "Piece") {
    return AwaitableExtension::AwaitShowEntity(*entities, Framework::EntityLogicType::Of<QZ::Entity>(), asset, "Game", 0,
                                               data);
  }
};

TEST_F(AwaitTest, EveryShowInFlightCompletesWithItsOwnEntity) {
  EntityData first(-1, 1);
  EntityData second(-2, 1);
  auto a = ShowPiece(first);
  auto b = ShowPiece(second);
  AnswerAll();
  // Both shows use the same asset, so only the entity id can match each promise to its own result.
  EXPECT_FALSE(a.IsCompleted()) << "completes on the success event, delivered by the hub";
  Step();
  ASSERT_TRUE(a.IsCompleted() && b.IsCompleted());
  EXPECT_EQ(a.Result()->get()->Id(), -1);
  EXPECT_EQ(b.Result()->get()->Id(), -2);
}

TEST_F(AwaitTest, ShowFailsOnAMissingAssetAndWhenHiddenWhileLoading) {
  EntityData missing(-3, 1);
  auto failed = ShowPiece(missing, "NoSuchAsset");
  AnswerAll();
  Step();
  ASSERT_TRUE(failed.IsFaulted());
  EXPECT_NE(failed.Error().find("NoSuchAsset"), std::string::npos);

  EntityData cancelled(-4, 1);
  auto never = ShowPiece(cancelled);
  // Hidden before the asset is answered, so the show is still loading when it is cancelled.
  entities->HideEntity(-4);
  AnswerAll();
  Step(3);
  ASSERT_TRUE(never.IsFaulted()) << "a cancelled show does not leave its awaiter waiting forever";
  EXPECT_NE(never.Error().find("cancelled"), std::string::npos);
}

TEST_F(AwaitTest, AShowLeftPendingByAnEndedRunDoesNotBlockTheNextRun) {
  EntityData stale(-7, 1);
  auto never = ShowPiece(stale);  // its asset never arrives in this run
  // Ending and restarting the fixture by hand gives two engine runs within one test. The fixture
  // object itself lives on, so its prototypes and pending requests have to be cleared between
  // them. GoogleTest's own TearDown then ends the second run.
  TearDown();
  prototypes.clear();
  pending.clear();
  SetUp();  // a new engine run, whose entity ids start again

  // Reuses id -7 on purpose: a waiter left over from the first run under that id would get in the
  // way of this one.
  EntityData again(-7, 1);
  auto shown = ShowPiece(again);
  AnswerAll();
  Step();
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_FALSE(shown.IsFaulted()) << shown.Error();
}

TEST_F(AwaitTest, AFrameTaskAwaitsTheResultOrTheError) {
  QZ::Promise<int> value;
  QZ::Promise<int> broken;
  std::vector<std::string> trace;
  // The coroutine reaches its captures through this lambda object, so the lambda is kept in a
  // named variable that outlives the task.
  auto task = [&]() -> Engine::Task {
    trace.push_back("got " + std::to_string(co_await value));
    try {
      co_await broken;
    } catch (const Framework::FrameworkException& e) {
      trace.push_back(std::string("error ") + e.what());
    }
  };
  Engine::GameObject* host = Engine::GameObject::Create("Host");
  Engine::StartTask(*host, task());
  Step();
  EXPECT_TRUE(trace.empty());
  value.SetResult(4);
  broken.SetError("lost");
  // The second result is refused and the first stays, so the task still reads 4.
  EXPECT_FALSE(value.SetResult(5)) << "completes once";
  Step(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"got 4", "error lost"}));
}

class AwaitAssetsTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The content path is shared by the whole process, so it is saved here and put back in
    // TearDown.
    previousContent = Engine::Application::contentPath();
    Engine::Application::SetContentPath(folder.path().string());
    // "b.txt" is left out so that a load of it fails.
    for (const char* name : {"a.txt", "c.txt"}) std::ofstream(folder.path() / name) << name;
    resources = Framework::FrameworkEntry::AddComponent<Framework::ResourceComponent>();
  }
  void TearDown() override {
    EngineTest::TearDown();
    Engine::Application::SetContentPath(previousContent);
  }

  Testing::TempDir folder;
  std::string previousContent;
  Framework::ResourceComponent* resources = nullptr;
};

TEST_F(AwaitAssetsTest, NoNamesCompleteAtOnce) {
  // No frame is run before the check: an empty list completes inside the call itself.
  auto loads = AwaitableExtension::AwaitLoadAssets(*resources, {});
  ASSERT_TRUE(loads.IsCompleted());
  EXPECT_TRUE(loads.Result()->empty());
}

TEST_F(AwaitAssetsTest, LoadsRunInOrderAndTheFirstFailureEndsThem) {
  auto good = AwaitableExtension::AwaitLoadAssets(*resources, {"a.txt", "c.txt"});
  // "a.txt" and "c.txt" exist, so the error can only come from the middle name, and one failure
  // faults the whole batch.
  auto bad = AwaitableExtension::AwaitLoadAssets(*resources, {"a.txt", "b.txt", "c.txt"});
  RunFor(0.5);
  ASSERT_TRUE(good.IsCompleted() && !good.IsFaulted());
  ASSERT_EQ(good.Result()->size(), 2u);
  EXPECT_NE((*good.Result())[0], nullptr);
  ASSERT_TRUE(bad.IsFaulted());
  EXPECT_NE(bad.Error().find("b.txt"), std::string::npos) << bad.Error();
}

TEST(AwaitShareWait, OneWaitPerExactDuration) {
  EXPECT_EQ(&QZ::ShareWait::ForSeconds(0.5f), &QZ::ShareWait::ForSeconds(0.5f));
  // Durations are matched exactly, with no rounding: the two values differ by only 0.00001 but are
  // distinct floats.
  EXPECT_NE(&QZ::ShareWait::ForSeconds(0.5f), &QZ::ShareWait::ForSeconds(0.50001f));
  // Compared as plain addresses, whatever types the two functions return: a scaled wait and a
  // real-time wait of equal length must not share an object.
  EXPECT_NE(static_cast<const void*>(&QZ::ShareWait::ForSeconds(0.5f)),
            static_cast<const void*>(&QZ::ShareWait::ForRealtime(0.5f)));
  EXPECT_FLOAT_EQ(QZ::ShareWait::ForRealtime(2.0f).seconds, 2.0f);
}

}  // namespace
