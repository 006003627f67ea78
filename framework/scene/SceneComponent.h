#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "framework/base/FrameworkComponent.h"

namespace Engine {
class TemplateAsset;
}

namespace Framework {

// Scenes loaded next to the launch scene: a scene asset (a scene template)
// is loaded through the resource component and its roots are built as roots
// of the running scene; unloading destroys those roots. Loads end on a later
// frame with LoadSceneSuccessEventArgs or LoadSceneFailureEventArgs (and
// LoadSceneUpdateEventArgs / LoadSceneDependencyAssetEventArgs while the
// resource component reports progress); unloads end on the next update with
// UnloadSceneSuccessEventArgs.
class SceneComponent : public FrameworkComponent {
 public:
  bool SceneIsLoaded(const std::string& sceneAssetName) const;
  bool SceneIsLoading(const std::string& sceneAssetName) const;
  bool SceneIsUnloading(const std::string& sceneAssetName) const;
  // In load order.
  std::vector<std::string> GetLoadedSceneAssetNames() const;
  std::vector<std::string> GetLoadingSceneAssetNames() const;
  std::vector<std::string> GetUnloadingSceneAssetNames() const;
  // The roots a loaded scene built that still exist.
  std::vector<Engine::GameObject*> GetSceneRoots(const std::string& sceneAssetName) const;

  // Throws FrameworkException for an empty name or a scene that is already
  // loaded, loading or unloading.
  void LoadScene(const std::string& sceneAssetName, int priority = 0, std::any userData = {});
  // Throws FrameworkException unless the scene is loaded.
  void UnloadScene(const std::string& sceneAssetName, std::any userData = {});

  void Update(float elapseSeconds, float realElapseSeconds) override;
  // Destroys the roots of every loaded scene; pending loads report nothing.
  void Shutdown() override;

 private:
  struct LoadedScene {
    std::string assetName;
    std::vector<Engine::Ref<Engine::GameObject>> roots;
  };
  struct UnloadingScene {
    std::string assetName;
    std::any userData;
  };

  void OnSceneLoaded(const std::string& sceneAssetName, Engine::Object* asset, float duration, const std::any& userData);
  void OnSceneFailed(const std::string& sceneAssetName, const std::string& errorMessage, const std::any& userData);
  static std::vector<Engine::Ref<Engine::GameObject>> BuildRoots(const Engine::TemplateAsset& scene);
  void FailLoad(const std::string& sceneAssetName, const std::string& errorMessage, const std::any& userData);

  std::vector<LoadedScene> loaded_;
  std::vector<std::string> loading_;
  std::vector<UnloadingScene> unloading_;
  std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);
};

}  // namespace Framework
