#pragma once

namespace Engine {
class GameObject;
}

namespace Framework {

// Sorting-order arithmetic for forms placing themselves in their group's band
// (UIFormLogic::OnDepthChanged).
class UISorting {
 public:
  // Adds delta to the own sorting order of every canvas and every renderer
  // (sprites, particles, skeletons) on root and below it, inactive ones
  // included, so nested ones keep their authored offsets from the form.
  static void ShiftSortingOrders(Engine::GameObject& root, int delta);
};

}  // namespace Framework
