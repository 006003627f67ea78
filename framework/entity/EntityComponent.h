#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/base/FrameworkComponent.h"
#include "framework/entity/Entity.h"
#include "framework/entity/EntityGroup.h"
#include "framework/entity/EntityLogicType.h"
#include "framework/ui/InstanceAssets.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Framework {

// The entities: scene objects shown by an id the caller picks, with a logic
// class, from an asset, in a named group whose pool keeps hidden objects for
// the next show of the same asset.
//
// A free pooled object of the asset is shown right inside ShowEntity;
// otherwise the asset is loaded and the entity shows when it arrives, on a
// later frame. The logic's OnInit runs once per object (and logic class);
// each show ends with ShowEntitySuccessEventArgs, or with
// ShowEntityFailureEventArgs (and a warning) when the asset did not load.
// Hiding an entity that is still loading cancels it: it is never shown.
// Hiding a shown entity hides its child entities first and detaches it from
// its parent, then HideEntityCompleteEventArgs follows.
//
// Entity objects live under the root "Entity Instances", one object per group.
// Needs the ObjectPoolManager; events go out when an EventComponent exists.
class EntityComponent : public FrameworkComponent {
 public:
  static constexpr int kPriority = 25;
  static constexpr const char* kInstanceRootName = "Entity Instances";

  using AssetLoader = InstanceAssets::Loader;

  // The instance root is made under `instanceRootParent`; without one it is a
  // root object that survives scene switches.
  explicit EntityComponent(Engine::Transform* instanceRootParent = nullptr);
  ~EntityComponent() override;

  // Replaces how assets are loaded (the resource component by default).
  void SetAssetLoader(AssetLoader loader) { loader_ = std::move(loader); }
  Engine::Transform* InstanceRoot() const;

  // --- groups ---
  int EntityGroupCount() const { return static_cast<int>(groups_.size()); }
  bool HasEntityGroup(const std::string& entityGroupName) const { return GetEntityGroup(entityGroupName) != nullptr; }
  EntityGroup* GetEntityGroup(const std::string& entityGroupName) const;
  // In the order they were added.
  std::vector<EntityGroup*> GetAllEntityGroups() const;
  // False (and nothing added) when the name is taken. Throws
  // FrameworkException for an empty name or without an ObjectPoolManager.
  bool AddEntityGroup(const std::string& entityGroupName, float instanceAutoReleaseInterval, int instanceCapacity,
                      float instanceExpireTime, int instancePriority);

  // --- showing and hiding ---
  // Throws FrameworkException for an invalid logic type, an empty asset
  // name, a group that does not exist, or an id already shown or loading.
  void ShowEntity(int entityId, const EntityLogicType& entityLogicType, const std::string& entityAssetName,
                  const std::string& entityGroupName, int priority = 0, std::any userData = {});
  void ShowEntity(int entityId, const EntityLogicType& entityLogicType, const std::string& entityAssetName,
                  const std::string& entityGroupName, std::any userData);
  // Hides the shown entity, or cancels the loading one, of that id. Throws
  // FrameworkException for an id that is neither.
  void HideEntity(int entityId, std::any userData = {});
  // Hides the entity; one already hidden is left alone. Asked for during the
  // entity's own OnShow, the hide follows right after it. Throws
  // FrameworkException for null.
  void HideEntity(Entity* entity, std::any userData = {});
  void HideAllLoadedEntities(std::any userData = {});
  void HideAllLoadingEntities();

  // --- queries ---
  int EntityCount() const { return static_cast<int>(GetAllLoadedEntities().size()); }
  bool HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
  bool HasEntity(const std::string& entityAssetName) const { return GetEntity(entityAssetName) != nullptr; }
  Entity* GetEntity(int entityId) const;
  Entity* GetEntity(const std::string& entityAssetName) const;
  std::vector<Entity*> GetEntities(const std::string& entityAssetName) const;
  // Group by group, each in show order.
  std::vector<Entity*> GetAllLoadedEntities() const;
  std::vector<int> GetAllLoadingEntityIds() const;
  bool IsLoadingEntity(int entityId) const { return loading_.contains(entityId); }
  // The entity exists and is shown.
  bool IsValidEntity(const Entity* entity) const;

  // --- relations ---
  // Attaches the child entity to the parent under the parent's child node at
  // parentTransformPath (the parent's root when empty or missing, the latter
  // with a warning): the parent's OnAttached, then the child's OnAttachTo. A
  // child attached elsewhere is detached first. Throws FrameworkException
  // for entities that are not shown, an entity attached to itself or to one
  // of its own descendants.
  void AttachEntity(int childEntityId, int parentEntityId, const std::string& parentTransformPath = {},
                    std::any userData = {});
  // The parent's OnDetached, then the child's OnDetachFrom; nothing when the
  // child is not attached. Throws FrameworkException for an unknown id.
  void DetachEntity(int childEntityId, std::any userData = {});
  void DetachChildEntities(int parentEntityId, std::any userData = {});
  Entity* GetParentEntity(int childEntityId) const;
  std::vector<Entity*> GetChildEntities(int parentEntityId) const;

  void Update(float elapseSeconds, float realElapseSeconds) override;
  // Hides every entity (isShutdown true), forgets the loading ones, frees
  // the pools and the instance root.
  void Shutdown() override;

 private:
  struct LoadingEntity {
    EntityLogicType logicType;
    std::string assetName;
    std::string groupName;
    std::any userData;
    float startTime = 0.0f;
  };

  Engine::GameObject* SpawnInstance(EntityGroup& group, const std::string& assetName);
  void LoadAsset(int entityId, const std::string& assetName, int priority);
  void OnAssetLoaded(int entityId, Engine::Object* asset);
  void OnAssetFailed(int entityId, const std::string& errorMessage);
  void ShowInstance(int entityId, const LoadingEntity& request, EntityGroup& group, Engine::GameObject& instance,
                    bool isNewInstance, float duration);
  void HideShown(Entity& entity, bool isShutdown, const std::any& userData);
  void Detach(Entity& child, const std::any& userData);
  void ReportShowFailure(int entityId, const LoadingEntity& request, const std::string& errorMessage);
  Entity& RequireEntity(int entityId) const;

  std::vector<std::unique_ptr<EntityGroup>> groups_;
  std::map<int, LoadingEntity> loading_;  // by entity id
  AssetLoader loader_;
  Engine::Ref<Engine::GameObject> instanceRoot_;
  // Answers from the asset loader check it, so none arrives after destruction.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace Framework
