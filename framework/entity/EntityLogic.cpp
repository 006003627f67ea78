/*
 * Supplies the default hooks of an entity's logic: they activate or deactivate the object, restore
 * its layer and move it between parents. Entity calls them, and a show opens the window in which
 * SetVisible works while a hide closes it. An override that skips the base version loses that
 * step.
 */
#include "framework/entity/EntityLogic.h"

#include "engine/scene/GameObject.h"
#include "framework/base/Log.h"
#include "framework/entity/Entity.h"
#include "framework/entity/EntityGroup.h"

namespace Framework {

namespace {

void SetLayerRecursively(Engine::Transform& node, int layer) {
  node.gameObject()->SetLayer(layer);
  for (int i = 0; i < node.childCount(); ++i) SetLayerRecursively(*node.GetChild(i), layer);
}

}  // namespace

int EntityLogic::Id() const { return entity_ ? entity_->Id() : 0; }

void EntityLogic::SetVisible(bool visible) {
  if (!available_) {
    Log::Warning("Entity '" + Name() + "' is not available.");
    return;
  }
  if (visible_ == visible) return;
  visible_ = visible;
  InternalSetVisible(visible);
}

const std::string& EntityLogic::Name() const { return gameObject()->name(); }

void EntityLogic::SetName(std::string name) { gameObject()->SetName(std::move(name)); }

// Recorded once per initialisation, not per show; OnHide later puts this layer on the object and
// all nodes below it.
void EntityLogic::OnInit(const std::any& /*userData*/) { originalLayer_ = gameObject()->layer(); }

void EntityLogic::OnShow(const std::any& /*userData*/) {
  available_ = true;
  // Set directly instead of through SetVisible, which would skip the activation if visible_ were
  // already true.
  visible_ = true;
  InternalSetVisible(true);
}

void EntityLogic::OnHide(bool /*isShutdown*/, const std::any& /*userData*/) {
  SetLayerRecursively(*transform(), originalLayer_);
  // Must come before available_ is cleared, or SetVisible would only warn and leave the object
  // active.
  SetVisible(false);
  available_ = false;
}

void EntityLogic::OnAttachTo(EntityLogic* /*parentEntity*/, Engine::Transform* parentTransform,
                             const std::any& /*userData*/) {
  transform()->SetParent(parentTransform);
}

void EntityLogic::OnDetachFrom(EntityLogic* /*parentEntity*/, const std::any& /*userData*/) {
  EntityGroup* group = entity_ ? entity_->EntityGroup() : nullptr;
  if (group) transform()->SetParent(group->Root());
}

void EntityLogic::InternalSetVisible(bool visible) { gameObject()->SetActive(visible); }

}  // namespace Framework
