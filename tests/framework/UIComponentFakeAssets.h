#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Object.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "support/TempDir.h"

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

// A resource root of its own: template files are written into it; the
// assets loaded from it go with it.
class ContentFolder {
 public:
  ContentFolder() : previous_(Engine::Application::contentPath()) {
    Engine::Application::SetContentPath(dir_.path().string());
    Engine::AssetDatabase::UnloadAll();
  }
  ~ContentFolder() {
    Engine::AssetDatabase::UnloadAll();
    Engine::Application::SetContentPath(previous_);
  }
  ContentFolder(const ContentFolder&) = delete;
  ContentFolder& operator=(const ContentFolder&) = delete;

  void Write(const std::string& contentPath, const std::string& text) const {
    const std::filesystem::path file = dir_.path() / contentPath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

 private:
  TempDir dir_;
  std::string previous_;
};

}  // namespace Testing
