#pragma once

#include <functional>

#include "engine/ui/Dropdown.h"

namespace QZ::Main {

// A dropdown that tells its owner when it was clicked and when it made the
// blocker under its open list, so the owner can sort both above its form.
class DropDowmOverride : public Engine::Dropdown {
 public:
  ENGINE_CLONEABLE(DropDowmOverride)
  DropDowmOverride() = default;

  std::function<void()> OnItemClick;
  std::function<void(Engine::GameObject*)> OnBlockerClick;

  void OnPointerClick(Engine::PointerEventData& eventData) override;

  // Sets the sorting order of the canvas on `object` (when it has one).
  static void SetSortingOrder(Engine::GameObject* object, int order);

 protected:
  DropDowmOverride(const DropDowmOverride& other) : Dropdown(other) {}
  Engine::GameObject* CreateBlocker(Engine::Canvas* rootCanvas) override;
};

}  // namespace QZ::Main
