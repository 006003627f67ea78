#pragma once

#include <string>

namespace Engine {

// Names of the object layers: "Default" is layer 0 and "UI" layer 5, as the
// templates and the UI camera use them.
class LayerMask {
 public:
  static constexpr int kDefault = 0;
  static constexpr int kUI = 5;

  // The layer of that name; -1 for a name no layer has.
  static int NameToLayer(const std::string& name);
  static std::string LayerToName(int layer);
};

}  // namespace Engine
