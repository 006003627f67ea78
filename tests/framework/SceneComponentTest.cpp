/*
 * Runs the scene component against real template files in a temporary content folder and checks
 * what it does to the running scene. The fixture writes one scene and one prefab, creates a root
 * object named Launch, and turns the load, failure and unload events into plain strings. Tests ask
 * for a load or unload, look at the state while the request is still open, then step some frames
 * and compare the recorded strings and the root names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/base/FrameworkException.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/scene/LoadSceneFailureEventArgs.h"
#include "framework/scene/LoadSceneSuccessEventArgs.h"
#include "framework/scene/SceneComponent.h"
#include "framework/scene/UnloadSceneSuccessEventArgs.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace {

using namespace Framework;

// The part after Assets/GameMain/QResources/ is the path below the content folder, so this names
// the Scenes/Board.scene.json that SetUp writes.
constexpr const char* kBoardScene = "Assets/GameMain/QResources/Scenes/Board.scene.json";

class SceneComponentTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Engine::Application::SetContentPath(content.path().string());
    Write("Scenes/Board.scene.json",
          R"({"name": "Board", "roots": [{"name": "Board"}, {"name": "Lights", "children": [{"name": "Sun"}]}]})");
    Write("Scenes/Piece.prefab.json", R"({"name": "Piece"})");
    // Stands for the scene that is already running; it has to remain a root through loading and
    // unloading.
    Engine::GameObject::Create("Launch");

    hub = FrameworkEntry::AddComponent<EventComponent>();
    FrameworkEntry::AddComponent<ResourceComponent>();
    scenes = FrameworkEntry::AddComponent<SceneComponent>();
    Record<LoadSceneSuccessEventArgs>("loaded");
    Record<LoadSceneFailureEventArgs>("failed");
    Record<UnloadSceneSuccessEventArgs>("unloaded");
  }

  void TearDown() override {
    EngineTest::TearDown();
    Engine::AssetDatabase::UnloadAll();
  }

  void Write(const std::string& name, const std::string& text) {
    const auto file = content.path() / name;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test loads it.
    std::ofstream(file) << text;
  }

  template <class E>
  void Record(const std::string& kind) {
    hub->Subscribe(E::EventId(), EventHandler(this, kind, [this, kind](const void*, const GameEventArgs& e) {
      const auto& args = static_cast<const E&>(e);
      // The cast throws unless the user data is a std::string, so requests that are expected to
      // finish pass one; the calls without it are those expected to throw.
      events.push_back(kind + " " + args.SceneAssetName + " " + std::any_cast<std::string>(args.UserData));
    }));
  }

  static std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (Engine::GameObject* root : Engine::Scene::Roots()) names.push_back(root->name());
    return names;
  }

  Testing::TempDir content;
  EventComponent* hub = nullptr;
  SceneComponent* scenes = nullptr;
  std::vector<std::string> events;
};

TEST_F(SceneComponentTest, LoadAddsTheSceneRootsAndUnloadDestroysThem) {
  scenes->LoadScene(kBoardScene, 0, std::string("in"));
  EXPECT_TRUE(scenes->SceneIsLoading(kBoardScene));
  EXPECT_THROW(scenes->LoadScene(kBoardScene), FrameworkException);
  Step(3);

  EXPECT_EQ(events, std::vector<std::string>{"loaded " + std::string(kBoardScene) + " in"});
  EXPECT_EQ(scenes->GetLoadedSceneAssetNames(), std::vector<std::string>{kBoardScene});
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"Launch", "Board", "Lights"})) << "the running scene stays";
  ASSERT_EQ(scenes->GetSceneRoots(kBoardScene).size(), 2u);
  EXPECT_NE(scenes->GetSceneRoots(kBoardScene)[1]->transform()->Find("Sun"), nullptr);
  EXPECT_THROW(scenes->LoadScene(kBoardScene), FrameworkException);

  scenes->UnloadScene(kBoardScene, std::string("out"));
  EXPECT_TRUE(scenes->SceneIsUnloading(kBoardScene));
  // The scene stops counting as loaded as soon as the unload is asked for, with no frame in
  // between.
  EXPECT_FALSE(scenes->SceneIsLoaded(kBoardScene));
  Step(2);
  EXPECT_EQ(events.back(), "unloaded " + std::string(kBoardScene) + " out");
  EXPECT_EQ(RootNames(), std::vector<std::string>{"Launch"});
  EXPECT_FALSE(scenes->SceneIsUnloading(kBoardScene));
  EXPECT_THROW(scenes->UnloadScene(kBoardScene), FrameworkException);

  // Loading again shows that the unload left no record that would refuse the same name.
  scenes->LoadScene(kBoardScene, 0, std::string("again"));
  Step(3);
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"Launch", "Board", "Lights"}));
}

TEST_F(SceneComponentTest, MissingOrNonSceneAssetFailsAndBuildsNothing) {
  // This file exists but is a prefab, while the next one has no file at all; both must end in a
  // failure event, not an exception.
  const std::string prefab = "Assets/GameMain/QResources/Scenes/Piece.prefab.json";
  const std::string missing = "Assets/GameMain/QResources/Scenes/Missing.scene.json";
  scenes->LoadScene(prefab, 0, std::string("a"));
  scenes->LoadScene(missing, 0, std::string("b"));
  Step(3);
  ASSERT_EQ(events.size(), 2u);
  // Counting instead of comparing positions leaves the order of the two failures open.
  EXPECT_TRUE(std::count(events.begin(), events.end(), "failed " + prefab + " a"));
  EXPECT_TRUE(std::count(events.begin(), events.end(), "failed " + missing + " b"));
  EXPECT_TRUE(scenes->GetLoadedSceneAssetNames().empty());
  EXPECT_FALSE(scenes->SceneIsLoading(missing));
  EXPECT_EQ(RootNames(), std::vector<std::string>{"Launch"});
}

}  // namespace
