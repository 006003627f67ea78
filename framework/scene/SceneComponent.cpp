/*
 * Loads and unloads scenes by moving each asset name through three lists: loading, loaded and
 * unloading. LoadScene enters the name as loading and gives the resource component callbacks;
 * these lead to OnSceneLoaded, which builds the roots, or to OnSceneFailed. UnloadScene destroys
 * the roots and parks the name as unloading until the next Update reports it. The callbacks can
 * outlive a Shutdown, so each carries a weak copy of the life token and checks it before touching
 * the component.
 */
#include "framework/scene/SceneComponent.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Destroy.h"
#include "engine/template/TemplateAsset.h"
#include "engine/template/TemplateBuilder.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/base/FrameworkException.h"
#include "framework/base/Log.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/scene/LoadSceneDependencyAssetEventArgs.h"
#include "framework/scene/LoadSceneFailureEventArgs.h"
#include "framework/scene/LoadSceneSuccessEventArgs.h"
#include "framework/scene/LoadSceneUpdateEventArgs.h"
#include "framework/scene/UnloadSceneSuccessEventArgs.h"
#include "framework/event/FireEvent.h"

namespace Framework {

namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool SceneComponent::SceneIsLoaded(const std::string& sceneAssetName) const {
  return Contains(GetLoadedSceneAssetNames(), sceneAssetName);
}

bool SceneComponent::SceneIsLoading(const std::string& sceneAssetName) const {
  return Contains(loading_, sceneAssetName);
}

bool SceneComponent::SceneIsUnloading(const std::string& sceneAssetName) const {
  return Contains(GetUnloadingSceneAssetNames(), sceneAssetName);
}

std::vector<std::string> SceneComponent::GetLoadedSceneAssetNames() const {
  std::vector<std::string> names;
  for (const LoadedScene& scene : loaded_) names.push_back(scene.assetName);
  return names;
}

std::vector<std::string> SceneComponent::GetLoadingSceneAssetNames() const { return loading_; }

std::vector<std::string> SceneComponent::GetUnloadingSceneAssetNames() const {
  std::vector<std::string> names;
  for (const UnloadingScene& scene : unloading_) names.push_back(scene.assetName);
  return names;
}

// The pointers are borrowed, since the loaded entry keeps the references. An empty answer can mean
// an unknown scene or one with no roots left, so it does not tell whether the scene is loaded.
std::vector<Engine::GameObject*> SceneComponent::GetSceneRoots(const std::string& sceneAssetName) const {
  std::vector<Engine::GameObject*> roots;
  for (const LoadedScene& scene : loaded_) {
    if (scene.assetName != sceneAssetName) continue;
    for (const auto& root : scene.roots) {
      if (root) roots.push_back(root.get());
    }
  }
  return roots;
}

void SceneComponent::LoadScene(const std::string& sceneAssetName, int priority, std::any userData) {
  if (sceneAssetName.empty()) throw FrameworkException("Scene asset name is invalid.");
  if (SceneIsUnloading(sceneAssetName)) throw FrameworkException("Scene asset '" + sceneAssetName + "' is being unloaded.");
  if (SceneIsLoading(sceneAssetName)) throw FrameworkException("Scene asset '" + sceneAssetName + "' is being loaded.");
  if (SceneIsLoaded(sceneAssetName)) throw FrameworkException("Scene asset '" + sceneAssetName + "' is already loaded.");

  auto* resource = FrameworkEntry::GetComponent<ResourceComponent>();
  if (!resource) {
    FailLoad(sceneAssetName, "Resource component is missing.", userData);
    return;
  }
  // Expires when Shutdown replaces the token or the component is destroyed; the callbacks test it
  // before they use `this`.
  const std::weak_ptr<int> alive = lifeToken_;
  LoadAssetCallbacks callbacks;
  callbacks.LoadAssetSuccessCallback = [this, alive, resource](const std::string& name, Engine::Object* asset,
                                                               float duration, const std::any& data) {
    // The roots are built from a copy of the template, so the asset is not held.
    if (!alive.expired()) OnSceneLoaded(name, asset, duration, data);
    // Comes after OnSceneLoaded, which still reads the asset, and runs even with an expired token,
    // because the asset was delivered to this callback and has to be given back either way.
    resource->UnloadAsset(asset);
  };
  callbacks.LoadAssetFailureCallback = [this, alive](const std::string& name, LoadResourceStatus,
                                                     const std::string& errorMessage, const std::any& data) {
    if (!alive.expired()) OnSceneFailed(name, errorMessage, data);
  };
  callbacks.LoadAssetUpdateCallback = [this, alive](const std::string& name, float progress, const std::any& data) {
    // Progress counts only while the name is still in the loading list, so none is reported once
    // the load has ended.
    if (alive.expired() || !SceneIsLoading(name)) return;
    FireEvent<LoadSceneUpdateEventArgs>(this, [&](LoadSceneUpdateEventArgs& e) {
      e.SceneAssetName = name;
      e.Progress = progress;
      e.UserData = data;
    });
  };
  callbacks.LoadAssetDependencyAssetCallback = [this, alive](const std::string& name, const std::string& dependency,
                                                             int loadedCount, int totalCount, const std::any& data) {
    if (alive.expired() || !SceneIsLoading(name)) return;
    FireEvent<LoadSceneDependencyAssetEventArgs>(this, [&](LoadSceneDependencyAssetEventArgs& e) {
      e.SceneAssetName = name;
      e.DependencyAssetName = dependency;
      e.LoadedCount = loadedCount;
      e.TotalCount = totalCount;
      e.UserData = data;
    });
  };
  // Entered before the request goes out: the callbacks ignore a name that is not in this list.
  loading_.push_back(sceneAssetName);
  resource->LoadAsset(sceneAssetName, priority, std::move(callbacks), std::move(userData));
}

void SceneComponent::UnloadScene(const std::string& sceneAssetName, std::any userData) {
  if (SceneIsUnloading(sceneAssetName)) throw FrameworkException("Scene asset '" + sceneAssetName + "' is being unloaded.");
  if (SceneIsLoading(sceneAssetName)) throw FrameworkException("Scene asset '" + sceneAssetName + "' is being loaded.");
  const auto it = std::find_if(loaded_.begin(), loaded_.end(),
                               [&](const LoadedScene& scene) { return scene.assetName == sceneAssetName; });
  if (it == loaded_.end()) throw FrameworkException("Scene asset '" + sceneAssetName + "' is not loaded yet.");

  // The roots are destroyed through the references in the entry, so this has to precede the erase,
  // which drops them.
  for (const auto& root : it->roots) Engine::Destroy(root);
  loaded_.erase(it);
  // While the name is here, LoadScene and UnloadScene both throw for it; the next Update frees it.
  unloading_.push_back({sceneAssetName, std::move(userData)});
}

void SceneComponent::Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
  // The roots went at the end of the frame UnloadScene was called in.
  std::vector<UnloadingScene> done;
  // Emptying the member first means the names are free again when the events fire, and an unload
  // requested during the loop joins the fresh list, to be reported by the following Update,
  // without disturbing the one being walked.
  done.swap(unloading_);
  for (UnloadingScene& scene : done) {
    FireEvent<UnloadSceneSuccessEventArgs>(this, [&](UnloadSceneSuccessEventArgs& e) {
      e.SceneAssetName = scene.assetName;
      e.UserData = std::move(scene.userData);
    });
  }
}

void SceneComponent::Shutdown() {
  for (const LoadedScene& scene : loaded_) {
    for (const auto& root : scene.roots) Engine::Destroy(root);
  }
  loaded_.clear();
  loading_.clear();
  unloading_.clear();
  // Expires the callbacks of pending loads. Clearing the loading list alone would not be enough:
  // if "A" were requested again after the shutdown, the late answer to the old request would find
  // "A" in the list and be taken for the new one.
  lifeToken_ = std::make_shared<int>(0);
}

void SceneComponent::OnSceneLoaded(const std::string& sceneAssetName, Engine::Object* asset, float duration,
                                   const std::any& userData) {
  const auto it = std::find(loading_.begin(), loading_.end(), sceneAssetName);
  if (it == loading_.end()) return;
  // The name leaves the loading list before the outcome is known, so a failure below leaves no
  // trace and the scene can be requested again.
  loading_.erase(it);

  // The cast gives null for a null asset as well as for another asset type, so both end as a
  // failed load.
  const auto* scene = dynamic_cast<const Engine::TemplateAsset*>(asset);
  if (!scene || !scene->isScene()) {
    FailLoad(sceneAssetName, "Scene asset '" + sceneAssetName + "' is not a scene.", userData);
    return;
  }
  // Stored before the event is fired, so SceneIsLoaded and GetSceneRoots already answer for the
  // scene when a listener hears of it.
  loaded_.push_back({sceneAssetName, BuildRoots(*scene)});
  FireEvent<LoadSceneSuccessEventArgs>(this, [&](LoadSceneSuccessEventArgs& e) {
    e.SceneAssetName = sceneAssetName;
    e.Duration = duration;
    e.UserData = userData;
  });
}

void SceneComponent::OnSceneFailed(const std::string& sceneAssetName, const std::string& errorMessage,
                                   const std::any& userData) {
  const auto it = std::find(loading_.begin(), loading_.end(), sceneAssetName);
  // A name no longer in the list has had its outcome, so a second answer is dropped without an
  // event.
  if (it == loading_.end()) return;
  loading_.erase(it);
  FailLoad(sceneAssetName, errorMessage, userData);
}

std::vector<Engine::Ref<Engine::GameObject>> SceneComponent::BuildRoots(const Engine::TemplateAsset& scene) {
  // Each root is built as a one-node template so that it joins the running
  // scene instead of replacing it, then takes its authored name back.
  std::vector<Engine::Ref<Engine::GameObject>> roots;
  for (const Engine::TemplateJson* node : scene.rootNodes()) {
    const auto named = node->find("name");
    // A missing or non-text name falls back to "GameObject": a node named "Boss" keeps that name,
    // while one whose name is the number 7 does not.
    const std::string name = named != node->end() && named->is_string() ? named->get<std::string>() : "GameObject";
    const Engine::TemplateAsset root(scene.assetPath(), name, *node, false);
    // A node that yields no object is left out, and the remaining nodes are still built.
    if (Engine::GameObject* object = Engine::Instantiate(root)) {
      object->SetName(name);
      roots.emplace_back(object);
    }
  }
  return roots;
}

// Only logs and fires the event; the lists are the caller's concern, so the name must already be
// out of the loading list or never have entered it.
void SceneComponent::FailLoad(const std::string& sceneAssetName, const std::string& errorMessage,
                              const std::any& userData) {
  Log::Warning("Load scene '" + sceneAssetName + "' failure: " + errorMessage);
  FireEvent<LoadSceneFailureEventArgs>(this, [&](LoadSceneFailureEventArgs& e) {
    e.SceneAssetName = sceneAssetName;
    e.ErrorMessage = errorMessage;
    e.UserData = userData;
  });
}

}  // namespace Framework
