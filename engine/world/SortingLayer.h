#pragma once

#include <string>
#include <vector>

namespace Engine {

// The named sorting layers renderers draw in, back to front in the order they
// were added. "Default" (id 0) always exists and comes first.
class SortingLayer {
 public:
  static constexpr int kDefaultId = 0;

  // Adds a layer in front of the existing ones; returns its id (the existing
  // id when the name is taken).
  static int Add(const std::string& name);
  // -1 when there is no layer of that name.
  static int NameToID(const std::string& name);
  // "" for an unknown id.
  static std::string IDToName(int id);
  // The layer's place from the back (Default: 0); 0 for an unknown id.
  static int GetLayerValueFromID(int id);
  static std::vector<std::string> layerNames();
  // Only "Default" remains.
  static void Reset();
};

}  // namespace Engine
