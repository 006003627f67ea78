/*
 * Hangs a shown entity under a form and takes it off again. OnInit collects the renderers and
 * canvases, OnShow attaches the entity and raises their orders, and Despawn undoes both.
 * changeOrder carries the amount added from OnShow to Despawn, which is what lets the orders
 * return to their start values.
 */
#include "game/match/UIEntity.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/LayerMask.h"
#include "framework/entity/Entity.h"
#include "framework/entity/EntityGroup.h"
#include "game/match/AttachEntityUI.h"
#include "game/match/UIEntityData.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/entity/EntityExtensionBase.h"

namespace QZ::Main {

namespace {

void SetLayerRecursively(Engine::GameObject& object, int layer) {
  object.SetLayer(layer);
  for (int i = 0; i < object.transform()->childCount(); ++i) {
    SetLayerRecursively(*object.transform()->GetChild(i)->gameObject(), layer);
  }
}

void Hide(UIEntity& entity) {
  if (Framework::EntityComponent* entities = GameEntryBase::Entity()) {
    EntityExtensionBase::HideEntity(*entities, &entity);
  }
}

}  // namespace

void UIEntity::OnInit(const std::any& userData) {
  QZ::Entity::OnInit(userData);
  // Cleared so that a repeated OnInit does not list a renderer twice, which would shift its order
  // twice.
  ParticleRenderers.clear();
  for (auto* renderer : GetComponentsInChildren<Engine::ParticleSystemRenderer>(true)) {
    ParticleRenderers.emplace_back(renderer);
  }
  Canvas.clear();
  for (auto* canvas : GetComponentsInChildren<Engine::Canvas>(true)) Canvas.emplace_back(canvas);
  rectTransform = dynamic_cast<Engine::RectTransform*>(transform());
}

void UIEntity::OnShow(const std::any& userData) {
  QZ::Entity::OnShow(userData);
  // A record of another kind gives null here and is treated like a missing form.
  UIData = dynamic_cast<UIEntityData*>(EntityData::FromUserData(userData));
  AttachEntityUI* form = UIData != nullptr ? UIData->Parent() : nullptr;
  if (form == nullptr) {
    Engine::Debug::LogError("UIEntity " + gameObject()->name() + " is shown without its form");
    Hide(*this);
    return;
  }
  // Leaves before anything is attached or shifted, so there is nothing to undo.
  if (!form->gameObject()->activeInHierarchy()) {
    Hide(*this);
    return;
  }
  // Its local place from the record becomes its place inside the form.
  transform()->SetParent(form->transform(), false);
  const Engine::Canvas* holder = form->GetComponentInParent<Engine::Canvas>(true);
  const int formOrder = holder != nullptr ? holder->sortingOrder() : 0;
  // With a form order of 20, a renderer at 3 goes to 23 and 20 is noted here; Despawn then shifts
  // by -20, back to 3.
  changeOrder += formOrder;
  form->AttachEntity().emplace_back(this);
  SetLayerRecursively(*gameObject(), Engine::LayerMask::NameToLayer("UI"));
  ShiftOrders(formOrder);
}

void UIEntity::Despawn() {
  const Framework::Entity* shown = Framework::EntityLogic::Entity();
  if (Framework::EntityGroup* group = shown != nullptr ? shown->EntityGroup() : nullptr; group && group->Root()) {
    transform()->SetParent(group->Root(), false);
  }
  // Has to precede Hide, since OnHide clears the record's parent and the form's list could no
  // longer be reached.
  if (UIData != nullptr && UIData->Parent() != nullptr) {
    auto& attached = UIData->Parent()->AttachEntity();
    std::erase_if(attached, [this](const Engine::Ref<UIEntity>& e) { return e.get() == this; });
  }
  Hide(*this);
  ShiftOrders(-changeOrder);
  // Back at zero, so a second Despawn shifts nothing.
  changeOrder = 0;
}

void UIEntity::OnHide(bool isShutdown, const std::any& userData) {
  QZ::Entity::OnHide(isShutdown, userData);
  if (UIData != nullptr) UIData->SetParent(nullptr);
}

void UIEntity::ShiftOrders(int by) {
  // References whose object is gone are skipped.
  for (const auto& renderer : ParticleRenderers) {
    if (renderer) renderer->SetSortingOrder(renderer->sortingOrder() + by);
  }
  for (const auto& canvas : Canvas) {
    if (canvas) canvas->SetSortingOrder(canvas->ownSortingOrder() + by);
  }
}

}  // namespace QZ::Main
