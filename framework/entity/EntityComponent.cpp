/*
 * Shows, hides and links entities, and keeps the requests whose asset is still loading. ShowEntity
 * either takes a pooled object straight to ShowInstance or stores a request in loading_, which
 * OnAssetLoaded or OnAssetFailed later takes out again. Hiding goes through HideShown, which
 * undoes the relations, runs the hooks and gives the object back to its group's pool. Hooks may
 * call back into the component, so state is updated before they run and loops over entities work
 * on copied lists.
 */
#include "framework/entity/EntityComponent.h"

#include <vector>

#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/base/FrameworkException.h"
#include "framework/base/Log.h"
#include "framework/entity/EntityLogic.h"
#include "framework/entity/HideEntityCompleteEventArgs.h"
#include "framework/entity/ShowEntityFailureEventArgs.h"
#include "framework/entity/ShowEntitySuccessEventArgs.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/ui/InstanceAssets.h"
#include "framework/event/FireEvent.h"

namespace Framework {

EntityComponent::EntityComponent(Engine::Transform* instanceRootParent) : FrameworkComponent(kPriority) {
  Engine::GameObject* root = Engine::GameObject::Create(kInstanceRootName, instanceRootParent);
  // Only a root without a parent is marked; one placed under instanceRootParent shares that
  // parent's lifetime.
  if (!instanceRootParent) Engine::DontDestroyOnLoad(root);
  instanceRoot_ = root;
}

EntityComponent::~EntityComponent() {
  // The groups go first: each one removes its pool and its own root object, which sits below the
  // instance root.
  groups_.clear();
  Engine::Destroy(instanceRoot_);
}

Engine::Transform* EntityComponent::InstanceRoot() const {
  Engine::GameObject* root = instanceRoot_.get();
  return root ? root->transform() : nullptr;
}

// --- groups ---

EntityGroup* EntityComponent::GetEntityGroup(const std::string& entityGroupName) const {
  for (const auto& group : groups_) {
    if (group->Name() == entityGroupName) return group.get();
  }
  return nullptr;
}

std::vector<EntityGroup*> EntityComponent::GetAllEntityGroups() const {
  std::vector<EntityGroup*> all;
  for (const auto& group : groups_) all.push_back(group.get());
  return all;
}

bool EntityComponent::AddEntityGroup(const std::string& entityGroupName, float instanceAutoReleaseInterval,
                                     int instanceCapacity, float instanceExpireTime, int instancePriority) {
  if (entityGroupName.empty()) throw FrameworkException("Entity group name is invalid.");
  if (HasEntityGroup(entityGroupName)) return false;
  auto* pools = FrameworkEntry::GetComponent<ObjectPoolManager>();
  if (!pools) throw FrameworkException("The entity component needs the object pool manager.");

  ObjectPoolOptions options;
  // A group named "Enemy" gets the pool name "Entity Instance Pool (Enemy)". The group keeps this
  // string in its options and finds its pool by it, so the pool must be created under exactly this
  // name.
  options.name = "Entity Instance Pool (" + entityGroupName + ")";
  options.autoReleaseInterval = instanceAutoReleaseInterval;
  options.capacity = instanceCapacity;
  options.expireTime = instanceExpireTime;
  options.priority = instancePriority;
  pools->CreateSingleSpawnObjectPool<InstanceObject>(options);
  Engine::GameObject* root = Engine::GameObject::Create("Entity Group - " + entityGroupName, InstanceRoot());
  // Plain new is needed because the constructor is private and open to this class as a friend,
  // which std::make_unique is not. The options are moved only now, after the pool was created from
  // them.
  groups_.push_back(std::unique_ptr<EntityGroup>(new EntityGroup(entityGroupName, std::move(options), *root)));
  return true;
}

// --- showing ---

void EntityComponent::ShowEntity(int entityId, const EntityLogicType& entityLogicType,
                                 const std::string& entityAssetName, const std::string& entityGroupName, int priority,
                                 std::any userData) {
  if (!entityLogicType.IsValid()) throw FrameworkException("Entity logic type is invalid.");
  if (entityAssetName.empty()) throw FrameworkException("Entity asset name is invalid.");
  EntityGroup* group = GetEntityGroup(entityGroupName);
  if (!group) throw FrameworkException("Entity group '" + entityGroupName + "' is not exist.");
  // An id may be used once across all groups, and the next check extends this to requests still
  // loading.
  if (HasEntity(entityId)) throw FrameworkException("Entity id '" + std::to_string(entityId) + "' is already exist.");
  if (IsLoadingEntity(entityId)) {
    throw FrameworkException("Entity '" + std::to_string(entityId) + "' is already being loaded.");
  }

  LoadingEntity request{entityLogicType, entityAssetName, entityGroupName, std::move(userData),
                        Engine::Time::realtimeSinceStartup()};
  if (Engine::GameObject* instance = SpawnInstance(*group, entityAssetName)) {
    // A pooled object is not new, so its logic is initialised again only if the class differs.
    // Nothing was loaded, hence the duration of 0.
    ShowInstance(entityId, request, *group, *instance, false, 0.0f);
    return;
  }
  // The request is stored before the load starts, since both answers look it up by id and do
  // nothing without it.
  loading_[entityId] = std::move(request);
  LoadAsset(entityId, entityAssetName, priority);
}

void EntityComponent::ShowEntity(int entityId, const EntityLogicType& entityLogicType,
                                 const std::string& entityAssetName, const std::string& entityGroupName,
                                 std::any userData) {
  ShowEntity(entityId, entityLogicType, entityAssetName, entityGroupName, 0, std::move(userData));
}

// A null result, from a missing pool or from Spawn, sends ShowEntity down the loading path.
Engine::GameObject* EntityComponent::SpawnInstance(EntityGroup& group, const std::string& assetName) {
  auto* pool = group.InstancePool();
  return pool ? InstanceAssets::Spawn(*pool, assetName) : nullptr;
}

void EntityComponent::LoadAsset(int entityId, const std::string& assetName, int priority) {
  // The callbacks hold a weak pointer beside `this`. Once the component is destroyed alive_ is
  // gone, the pointer has expired, and the answer is dropped before `this` is used.
  std::weak_ptr<const bool> alive = alive_;
  InstanceAssets::Load(
      loader_, assetName, priority,
      [this, alive, entityId](Engine::Object* asset) {
        if (!alive.expired()) OnAssetLoaded(entityId, asset);
      },
      [this, alive, entityId](const std::string& errorMessage) {
        if (!alive.expired()) OnAssetFailed(entityId, errorMessage);
      });
}

void EntityComponent::OnAssetLoaded(int entityId, Engine::Object* asset) {
  const auto it = loading_.find(entityId);
  if (it == loading_.end()) return;  // hidden while loading
  // The request is moved out and erased before anything is shown, so the id is never loading and
  // shown at once, and hooks or event handlers that change loading_ can't invalidate it.
  const LoadingEntity request = std::move(it->second);
  loading_.erase(it);

  // The request holds the group's name rather than a pointer, so a group removed during the load
  // is noticed here. A missing group, a missing pool and a failed instantiation all end in the
  // same failure report.
  EntityGroup* group = GetEntityGroup(request.groupName);
  auto* pool = group ? group->InstancePool() : nullptr;
  Engine::GameObject* instance = pool ? InstanceAssets::Instantiate(asset, group->Root()) : nullptr;
  if (!instance) {
    ReportShowFailure(entityId, request, "Can not make an instance of entity asset '" + request.assetName + "'.");
    return;
  }
  // Registered before the show, because a hide asked for in OnShow is carried out inside
  // ShowInstance and hands the object back to this pool.
  pool->Register(std::make_unique<InstanceObject>(request.assetName, *instance), true);
  // The duration covers the whole wait since ShowEntity: a request made at 12.0 whose asset
  // arrives at 12.5 reports 0.5.
  ShowInstance(entityId, request, *group, *instance, true, Engine::Time::realtimeSinceStartup() - request.startTime);
}

void EntityComponent::OnAssetFailed(int entityId, const std::string& errorMessage) {
  const auto it = loading_.find(entityId);
  if (it == loading_.end()) return;
  const LoadingEntity request = std::move(it->second);
  loading_.erase(it);
  ReportShowFailure(entityId, request, errorMessage);
}

void EntityComponent::ShowInstance(int entityId, const LoadingEntity& request, EntityGroup& group,
                                   Engine::GameObject& instance, bool isNewInstance, float duration) {
  // The object keeps its logic between shows; another class replaces it and
  // is initialised anew.
  EntityLogic* logic = instance.GetComponent<EntityLogic>();
  bool needsInit = isNewInstance;
  // Example: a pooled object whose logic matches the requested class keeps it and needsInit stays
  // false. If another class is asked for, the old logic is removed, the new one added, and
  // needsInit becomes true although the object is not new.
  if (!logic || !request.logicType.Matches(*logic)) {
    if (logic) Engine::DestroyImmediate(logic);
    logic = request.logicType.AddTo(instance);
    needsInit = true;
  }
  auto* entity = instance.GetOrAddComponent<Entity>();
  entity->OnInit(*logic, entityId, request.assetName, group, needsInit, request.userData);
  // Listed in the group before OnShow, so the hook can already find the entity by its id.
  group.AddEntity(*entity);
  entity->OnShow(request.userData);

  FireEvent<ShowEntitySuccessEventArgs>(this, [&](ShowEntitySuccessEventArgs& e) {
    e.EntityId = entityId;
    e.EntityLogicType = request.logicType;
    e.Entity = entity;
    e.Duration = duration;
    e.UserData = request.userData;
  });

  // Carries out a hide requested during OnShow. It comes after the success event is fired, so the
  // show is reported before its hide. If the entity has been hidden in the meantime, HideShown
  // sees a state other than Shown and returns.
  if (entity->pendingHide_) {
    // The data is moved to a local and the optional emptied first, so the reference given to
    // HideShown does not point into the entity's own pending slot.
    std::any hideData = std::move(*entity->pendingHide_);
    entity->pendingHide_.reset();
    HideShown(*entity, false, hideData);
  }
}

void EntityComponent::ReportShowFailure(int entityId, const LoadingEntity& request, const std::string& errorMessage) {
  Log::Warning("Show entity failure, entity id '" + std::to_string(entityId) + "', asset name '" + request.assetName +
               "', entity group name '" + request.groupName + "', error message '" + errorMessage + "'.");
  FireEvent<ShowEntityFailureEventArgs>(this, [&](ShowEntityFailureEventArgs& e) {
    e.EntityId = entityId;
    e.EntityLogicType = request.logicType;
    e.EntityAssetName = request.assetName;
    e.EntityGroupName = request.groupName;
    e.ErrorMessage = errorMessage;
    e.UserData = request.userData;
  });
}

// --- hiding ---

void EntityComponent::HideEntity(int entityId, std::any userData) {
  // Erasing the request is all that cancelling takes. The loader is not told; OnAssetLoaded and
  // OnAssetFailed ignore an answer whose id has no request.
  if (loading_.erase(entityId)) return;
  HideShown(RequireEntity(entityId), false, userData);
}

void EntityComponent::HideEntity(Entity* entity, std::any userData) {
  if (!entity) throw FrameworkException("Entity is invalid.");
  HideShown(*entity, false, userData);
}

void EntityComponent::HideShown(Entity& entity, bool isShutdown, const std::any& userData) {
  // OnShow is still on the call stack, so the request is only noted. A second one during the same
  // show replaces the first one's data.
  if (entity.state_ == Entity::State::Showing) {
    entity.pendingHide_ = userData;
    return;
  }
  EntityGroup* group = entity.EntityGroup();
  // An entity already Hiding or Hidden is left alone, so a hide called again from OnHide or from a
  // child's hook does not run the sequence twice.
  if (entity.state_ != Entity::State::Shown || !group) return;
  entity.state_ = Entity::State::Hiding;

  // Children sit under this entity's object: they cannot stay shown once it
  // goes back to the pool.
  for (Entity* child : GetChildEntities(entity.Id())) HideShown(*child, isShutdown, userData);
  // The link is cut before OnHide, so the parent's OnDetached and the child's OnDetachFrom come
  // ahead of it.
  if (entity.parent_) Detach(entity, userData);
  entity.OnHide(isShutdown, userData);
  // Out of the group before the event is fired: lookups no longer find the entity and its id is
  // free for a new show.
  group->RemoveEntity(entity);
  entity.state_ = Entity::State::Hidden;

  if (!isShutdown) {
    FireEvent<HideEntityCompleteEventArgs>(this, [&](HideEntityCompleteEventArgs& e) {
      e.EntityId = entity.Id();
      e.EntityAssetName = entity.EntityAssetName();
      e.EntityGroupName = group->Name();
      e.UserData = userData;
    });
  }

  entity.OnRecycle();
  // Detaching normally moves the object back through EntityLogic::OnDetachFrom. This covers an
  // object still elsewhere, for instance when an override did not move it.
  if (entity.transform()->parent() != group->Root()) entity.transform()->SetParent(group->Root(), false);
  // Handing the object back comes last, because from here on the pool may give it to another show.
  if (auto* pool = group->InstancePool()) pool->Unspawn(entity.Handle());
}

void EntityComponent::HideAllLoadedEntities(std::any userData) {
  // Hiding takes entities out of their groups, so the loop runs over a copy. With 2 attached to 1,
  // hiding 1 also hides 2, and the validity check then skips 2.
  for (Entity* entity : GetAllLoadedEntities()) {
    if (IsValidEntity(entity)) HideShown(*entity, false, userData);
  }
}

void EntityComponent::HideAllLoadingEntities() { loading_.clear(); }

// --- queries ---

Entity* EntityComponent::GetEntity(int entityId) const {
  for (const auto& group : groups_) {
    if (Entity* entity = group->GetEntity(entityId)) return entity;
  }
  return nullptr;
}

Entity* EntityComponent::GetEntity(const std::string& entityAssetName) const {
  for (const auto& group : groups_) {
    if (Entity* entity = group->GetEntity(entityAssetName)) return entity;
  }
  return nullptr;
}

std::vector<Entity*> EntityComponent::GetEntities(const std::string& entityAssetName) const {
  std::vector<Entity*> found;
  for (const auto& group : groups_) {
    const std::vector<Entity*> entities = group->GetEntities(entityAssetName);
    found.insert(found.end(), entities.begin(), entities.end());
  }
  return found;
}

std::vector<Entity*> EntityComponent::GetAllLoadedEntities() const {
  std::vector<Entity*> found;
  for (const auto& group : groups_) {
    const std::vector<Entity*> entities = group->GetAllEntities();
    found.insert(found.end(), entities.begin(), entities.end());
  }
  return found;
}

// The ids come out in ascending order, as loading_ is a std::map, not in the order of the
// requests.
std::vector<int> EntityComponent::GetAllLoadingEntityIds() const {
  std::vector<int> ids;
  for (const auto& [entityId, request] : loading_) ids.push_back(entityId);
  return ids;
}

bool EntityComponent::IsValidEntity(const Entity* entity) const {
  // Looking the id up must lead back to this same object; an entity that has left its group fails
  // even if its id is now used by another.
  return entity && entity->IsShown() && GetEntity(entity->Id()) == entity;
}

// Turns a failed lookup into an exception. It searches the groups only, so an id that is still
// loading throws as well.
Entity& EntityComponent::RequireEntity(int entityId) const {
  Entity* entity = GetEntity(entityId);
  if (!entity) throw FrameworkException("Can not find entity '" + std::to_string(entityId) + "'.");
  return *entity;
}

// --- relations ---

void EntityComponent::AttachEntity(int childEntityId, int parentEntityId, const std::string& parentTransformPath,
                                   std::any userData) {
  Entity& child = RequireEntity(childEntityId);
  Entity& parent = RequireEntity(parentEntityId);
  if (!child.IsShown() || !parent.IsShown()) throw FrameworkException("Only shown entities can be attached.");
  // Walks up from the intended parent, looking for the child. With 3 under 2 and 2 under 1,
  // attaching 1 to 3 visits 3, 2 and 1 and throws; attaching an entity to itself is caught on the
  // first step. Without this check the parent links could form a loop that this walk and HideShown
  // would follow.
  for (const Entity* above = &parent; above; above = above->parent_.get()) {
    if (above == &child) {
      throw FrameworkException("Entity '" + std::to_string(childEntityId) + "' can not be attached to itself or below itself.");
    }
  }

  Engine::Transform* parentTransform = parent.transform();
  if (!parentTransformPath.empty()) {
    if (Engine::Transform* found = parent.transform()->Find(parentTransformPath)) {
      parentTransform = found;
    } else {
      Log::Warning("Can not find transform path '" + parentTransformPath + "' from parent entity '" +
                   parent.Handle()->name() + "'.");
    }
  }

  // The old link is dropped only after all checks have passed, so a rejected attach leaves the
  // child where it was.
  if (child.parent_) Detach(child, userData);
  // Both directions are recorded before the hooks run, so parent and child queries made inside
  // them already see the new link. Moving the object in the scene is left to the child's logic.
  child.parent_ = &parent;
  parent.children_.emplace_back(&child);
  parent.OnAttached(child, parentTransform, userData);
  child.OnAttachTo(parent, parentTransform, userData);
}

void EntityComponent::DetachEntity(int childEntityId, std::any userData) {
  Entity& child = RequireEntity(childEntityId);
  if (child.parent_) Detach(child, userData);
}

void EntityComponent::Detach(Entity& child, const std::any& userData) {
  Entity* parent = child.parent_.get();
  child.parent_ = nullptr;
  // A parent whose object was destroyed reads as null: the link is cleared, but no detach hooks
  // run.
  if (!parent) return;
  // Also sweeps out references to children that were destroyed without being detached.
  std::erase_if(parent->children_, [&](const Engine::Ref<Entity>& c) { return !c || c.get() == &child; });
  parent->OnDetached(child, userData);
  child.OnDetachFrom(*parent, userData);
}

void EntityComponent::DetachChildEntities(int parentEntityId, std::any userData) {
  // GetChildEntities returns a copy, which is needed because Detach erases from children_.
  for (Entity* child : GetChildEntities(parentEntityId)) Detach(*child, userData);
}

Entity* EntityComponent::GetParentEntity(int childEntityId) const { return RequireEntity(childEntityId).parent_.get(); }

std::vector<Entity*> EntityComponent::GetChildEntities(int parentEntityId) const {
  std::vector<Entity*> children;
  for (const auto& child : RequireEntity(parentEntityId).children_) {
    if (child) children.push_back(child.get());
  }
  return children;
}

// --- frame ---

void EntityComponent::Update(float elapseSeconds, float realElapseSeconds) {
  // An entity hidden by another's OnUpdate is skipped when its turn comes. An object that was not
  // in the copied list when the pass began gets its first update on the next call.
  for (Entity* entity : GetAllLoadedEntities()) {
    if (IsValidEntity(entity)) entity->OnUpdate(elapseSeconds, realElapseSeconds);
  }
}

void EntityComponent::Shutdown() {
  // The entities are hidden while their groups still exist, since HideShown needs the group's root
  // and pool. Clearing groups_ then destroys those.
  for (Entity* entity : GetAllLoadedEntities()) {
    if (IsValidEntity(entity)) HideShown(*entity, true, {});
  }
  loading_.clear();
  groups_.clear();
  Engine::Destroy(instanceRoot_);
}

}  // namespace Framework
