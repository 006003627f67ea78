/*
 * Sets up entity tests in which an asset arrives only when the test says so. The loader given to
 * the entity component stores each request in pending, and AnswerAll later runs the stored
 * answers, which report a prototype or a failure.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/entity/EntityComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/pool/ObjectPoolManager.h"
#include "support/EngineTest.h"

namespace Testing {

// An engine run with the event hub and the entity component, group "Game",
// whose assets are live prototype objects handed out when the test answers.
class EntityRunTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Framework::FrameworkEntry::AddComponent<Framework::ObjectPoolManager>();
    hub = Framework::FrameworkEntry::AddComponent<Framework::EventComponent>();
    entities = Framework::FrameworkEntry::AddComponent<Framework::EntityComponent>();
    entities->SetAssetLoader([this](const std::string& asset, int, auto onSuccess, auto onFailure) {
      // The name and both callbacks are copied, since the answer runs after the loader has
      // returned.
      pending.push_back([this, asset, onSuccess, onFailure] {
        Engine::GameObject* prototype = Prototype(asset);
        if (prototype) {
          onSuccess(prototype);
        } else {
          onFailure("no asset '" + asset + "'");
        }
      });
    });
    ASSERT_TRUE(entities->AddEntityGroup("Game", 60.0f, 16, 60.0f, 0));
    Engine::GameObject* piece = Engine::GameObject::Create("Piece");
    // Inactive, so the prototype itself takes no part in the scene.
    piece->SetActive(false);
    prototypes.push_back({"Piece", piece});
  }

  // Null for an unknown name, which the loader turns into a failure.
  Engine::GameObject* Prototype(const std::string& asset) const {
    for (const auto& [name, object] : prototypes) {
      if (name == asset) return object;
    }
    return nullptr;
  }
  void AnswerAll() {
    std::vector<std::function<void()>> now;
    // Requests made by an answer go into the emptied list and wait for the next AnswerAll, so the
    // loop never runs over a growing vector.
    now.swap(pending);
    for (auto& answer : now) answer();
  }

  Framework::EventComponent* hub = nullptr;
  Framework::EntityComponent* entities = nullptr;
  std::vector<std::pair<std::string, Engine::GameObject*>> prototypes;
  std::vector<std::function<void()>> pending;
};

}  // namespace Testing
