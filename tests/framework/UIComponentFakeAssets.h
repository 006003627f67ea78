#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

namespace Testing {

// Stands in for the resource component: requests wait until the test answers
// them, with the prototype object of the asset or a failure.
struct FakeAssets {
  using Loader = std::function<void(const std::string&, int, std::function<void(Engine::Object*)>,
                                    std::function<void(const std::string&)>)>;

  struct Request {
    std::string asset;
    std::function<void(Engine::Object*)> onSuccess;
    std::function<void(const std::string&)> onFailure;
  };
  std::map<std::string, Engine::GameObject*> prototypes;
  std::vector<Request> pending;
  int requests = 0;

  // The shape of UIComponent::AssetLoader and EntityComponent::AssetLoader.
  Loader MakeLoader() {
    return [this](const std::string& asset, int, auto onSuccess, auto onFailure) {
      ++requests;
      pending.push_back({asset, std::move(onSuccess), std::move(onFailure)});
    };
  }
  void AnswerAll() {
    std::vector<Request> now;
    now.swap(pending);
    for (Request& r : now) {
      const auto it = prototypes.find(r.asset);
      if (it != prototypes.end()) {
        r.onSuccess(it->second);
      } else {
        r.onFailure("no asset '" + r.asset + "'");
      }
    }
  }
};

}  // namespace Testing
