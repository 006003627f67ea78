/*
 * Keeps the record of one show and hands the entity component's calls to the logic, each inside
 * Engine::SafeInvoke. OnInit has to come first, because the later calls use logic_ without a null
 * check. OnShow takes the state through Showing to Shown, while EntityComponent::HideShown sets
 * Hiding before OnHide and Hidden before OnRecycle.
 */
#include "framework/entity/Entity.h"

#include "engine/core/SafeInvoke.h"
#include "framework/entity/EntityLogic.h"

namespace Framework {

void Entity::OnInit(EntityLogic& logic, int entityId, const std::string& assetName, Framework::EntityGroup& group,
                    bool needsInit, const std::any& userData) {
  id_ = entityId;
  assetName_ = assetName;
  group_ = &group;
  logic_ = &logic;
  // The back pointer and the new id are in place before logic.OnInit runs, so the hook can already
  // read Id().
  logic.entity_ = this;
  parent_ = nullptr;
  children_.clear();
  pendingHide_.reset();
  if (needsInit) Engine::SafeInvoke([&] { logic.OnInit(userData); });
}

void Entity::OnRecycle() {
  Engine::SafeInvoke([&] { logic_->OnRecycle(); });
}

void Entity::OnShow(const std::any& userData) {
  state_ = State::Showing;
  Engine::SafeInvoke([&] { logic_->OnShow(userData); });
  // While the state is Showing, HideShown only stores a hide request. A state changed during the
  // hook is not overwritten here.
  if (state_ == State::Showing) state_ = State::Shown;
}

void Entity::OnHide(bool isShutdown, const std::any& userData) {
  Engine::SafeInvoke([&] { logic_->OnHide(isShutdown, userData); });
}

void Entity::OnAttached(Entity& child, Engine::Transform* parentTransform, const std::any& userData) {
  Engine::SafeInvoke([&] { logic_->OnAttached(child.logic_, parentTransform, userData); });
}

void Entity::OnDetached(Entity& child, const std::any& userData) {
  Engine::SafeInvoke([&] { logic_->OnDetached(child.logic_, userData); });
}

void Entity::OnAttachTo(Entity& parent, Engine::Transform* parentTransform, const std::any& userData) {
  Engine::SafeInvoke([&] { logic_->OnAttachTo(parent.logic_, parentTransform, userData); });
}

void Entity::OnDetachFrom(Entity& parent, const std::any& userData) {
  Engine::SafeInvoke([&] { logic_->OnDetachFrom(parent.logic_, userData); });
}

void Entity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Engine::SafeInvoke([&] { logic_->OnUpdate(elapseSeconds, realElapseSeconds); });
}

}  // namespace Framework
