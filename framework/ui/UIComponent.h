#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/base/FrameworkComponent.h"
#include "framework/pool/ObjectPoolBase.h"
#include "framework/ui/InstanceAssets.h"
#include "framework/ui/UIForm.h"
#include "framework/ui/UIGroup.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Framework {

class UIGroupHelperBase;

// The UI forms: named groups with a depth, forms opened by asset name into a
// group, and a pool of form objects.
//
// OpenUIForm hands out a serial id at once. A closed form object of the same
// asset waiting in the pool opens again right inside the call; otherwise the
// asset is loaded and the form opens when it arrives, on a later frame. A new
// object runs its logic's OnInit first; pooled objects keep their state and
// skip it. Each open ends with OpenUIFormSuccessEventArgs, or with
// OpenUIFormFailureEventArgs (and a warning) when the asset did not load or
// its root carries no UIFormLogic. Closing a form that is still loading
// cancels it: it never opens and no event follows.
//
// Form objects live under the instance root "UI Form Instances" (a canvas
// with a 1080 x 1920 scaler), inside one object per group. Closed objects
// stay there, inactive, until the pool frees them.
//
// Needs the ObjectPoolManager; events go out when an EventComponent exists.
class UIComponent : public FrameworkComponent {
 public:
  static constexpr int kPriority = 20;
  static constexpr const char* kInstanceRootName = "UI Form Instances";
  static constexpr const char* kInstancePoolName = "UI Instance Pool";

  using AssetLoader = InstanceAssets::Loader;
  // Adds the helper of a new group to the group's root object.
  using UIGroupHelperFactory = std::function<UIGroupHelperBase*(Engine::GameObject& groupRoot)>;

  // The instance root is made under `instanceRootParent`; without one it is a
  // root object that survives scene switches.
  explicit UIComponent(Engine::Transform* instanceRootParent = nullptr);
  ~UIComponent() override;

  // --- set-up ---
  // Replaces how assets are loaded (the resource component by default).
  void SetAssetLoader(AssetLoader loader) { loader_ = std::move(loader); }
  // Replaces the helper given to groups added from now on (DefaultUIGroupHelper).
  void SetUIGroupHelperFactory(UIGroupHelperFactory factory) { helperFactory_ = std::move(factory); }
  Engine::Transform* InstanceRoot() const;

  // The form object pool: seconds between automatic clean-ups, objects kept,
  // seconds an unused object is kept, and the pool's priority.
  float InstanceAutoReleaseInterval() const { return poolOptions_.autoReleaseInterval; }
  void SetInstanceAutoReleaseInterval(float seconds);
  int InstanceCapacity() const { return poolOptions_.capacity; }
  void SetInstanceCapacity(int capacity);
  float InstanceExpireTime() const { return poolOptions_.expireTime; }
  void SetInstanceExpireTime(float seconds);
  int InstancePriority() const { return poolOptions_.priority; }
  void SetInstancePriority(int priority);

  // --- groups ---
  int UIGroupCount() const { return static_cast<int>(groups_.size()); }
  bool HasUIGroup(const std::string& uiGroupName) const { return GetUIGroup(uiGroupName) != nullptr; }
  UIGroup* GetUIGroup(const std::string& uiGroupName) const;
  // In the order they were added.
  std::vector<UIGroup*> GetAllUIGroups() const;
  // False (and nothing added) when the name is taken. Throws
  // FrameworkException for an empty name.
  bool AddUIGroup(const std::string& uiGroupName, int depth = 0);

  // --- opening and closing ---
  // Returns the serial id of the new form. Throws FrameworkException for an
  // empty asset name or a group that does not exist.
  int OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, int priority = 0,
                 bool pauseCoveredUIForm = false, std::any userData = {});
  int OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, bool pauseCoveredUIForm,
                 std::any userData);
  // Opens like OpenUIForm, except that without allowMultiInstance a form
  // whose asset is already open or loading is refused (std::nullopt).
  std::optional<int> TryOpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, int priority,
                                   bool pauseCoveredUIForm, bool allowMultiInstance, std::any userData = {});

  // Closes the open form, or cancels the loading one, of that serial id.
  // Throws FrameworkException for an id that is neither.
  void CloseUIForm(int serialId, std::any userData = {});
  // Closes the form; one already closed is reported and left alone. Asked
  // for during the form's own OnOpen, the close follows right after it.
  // Throws FrameworkException for null.
  void CloseUIForm(UIForm* uiForm, std::any userData = {});
  void CloseAllLoadedUIForms(std::any userData = {});
  void CloseAllLoadingUIForms();
  // Brings an open form to the top of its group, then calls its OnRefocus.
  void RefocusUIForm(UIForm* uiForm, std::any userData = {});

  // --- queries ---
  // Open forms, in any group.
  bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
  bool HasUIForm(const std::string& uiFormAssetName) const { return GetUIForm(uiFormAssetName) != nullptr; }
  UIForm* GetUIForm(int serialId) const;
  UIForm* GetUIForm(const std::string& uiFormAssetName) const;
  std::vector<UIForm*> GetUIForms(const std::string& uiFormAssetName) const;
  // Group by group, each top first.
  std::vector<UIForm*> GetAllLoadedUIForms() const;
  std::vector<int> GetAllLoadingUIFormSerialIds() const;
  bool IsLoadingUIForm(int serialId) const { return loading_.contains(serialId); }
  bool IsLoadingUIForm(const std::string& uiFormAssetName) const;
  // The form exists and is open.
  bool IsValidUIForm(const UIForm* uiForm) const;

  void Update(float elapseSeconds, float realElapseSeconds) override;
  // Closes every form (isShutdown true), forgets the loading ones, frees
  // the pool and the instance root.
  void Shutdown() override;

 private:
  struct LoadingUIForm {
    std::string assetName;
    std::string groupName;
    bool pauseCoveredUIForm = false;
    std::any userData;
    float startTime = 0.0f;
  };

  ObjectPool<InstanceObject>* InstancePool();
  // A free pooled object of the asset, or null.
  Engine::GameObject* SpawnInstance(const std::string& assetName);
  void LoadAsset(int serialId, const std::string& assetName, int priority);
  void OnAssetLoaded(int serialId, Engine::Object* asset);
  void OnAssetFailed(int serialId, const std::string& errorMessage);
  void OpenInstance(int serialId, const std::string& assetName, UIGroup& group, Engine::GameObject& instance,
                    bool pauseCoveredUIForm, bool isNewInstance, float duration, const std::any& userData);
  void CloseForm(UIForm& uiForm, bool isShutdown, const std::any& userData);
  void ReportOpenFailure(int serialId, const LoadingUIForm& loading, const std::string& errorMessage);

  std::vector<std::unique_ptr<UIGroup>> groups_;
  std::map<int, LoadingUIForm> loading_;  // by serial id
  int serialId_ = 0;
  ObjectPoolOptions poolOptions_;
  AssetLoader loader_;
  UIGroupHelperFactory helperFactory_;
  Engine::Ref<Engine::GameObject> instanceRoot_;
  // Answers from the asset loader check it, so none arrives after destruction.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace Framework
