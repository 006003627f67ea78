/*
 * Maps the two known layer names to their numbers and back; an unknown number gives an empty
 * string.
 */
#include "engine/scene/LayerMask.h"

namespace Engine {

int LayerMask::NameToLayer(const std::string& name) {
  if (name == "Default") return kDefault;
  if (name == "UI") return kUI;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer == kDefault) return "Default";
  if (layer == kUI) return "UI";
  return {};
}

}  // namespace Engine
