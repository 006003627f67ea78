/*
 * Keeps the process-wide list of sorting layers, where a layer's index is both its id and its draw
 * position.
 */
#include "engine/world/SortingLayer.h"

#include <algorithm>

namespace Engine {

namespace {

// Layer ids are their index in the list; the list is the back-to-front order.
std::vector<std::string>& Layers() {
  // Created on first use, so even static initializers elsewhere can add layers.
  static std::vector<std::string> layers{"Default"};
  return layers;
}

}  // namespace

int SortingLayer::Add(const std::string& name) {
  const int existing = NameToID(name);
  if (existing >= 0) return existing;
  Layers().push_back(name);
  return static_cast<int>(Layers().size()) - 1;
}

int SortingLayer::NameToID(const std::string& name) {
  const auto& layers = Layers();
  const auto it = std::find(layers.begin(), layers.end(), name);
  return it == layers.end() ? -1 : static_cast<int>(it - layers.begin());
}

std::string SortingLayer::IDToName(int id) {
  const auto& layers = Layers();
  return id >= 0 && id < static_cast<int>(layers.size()) ? layers[static_cast<size_t>(id)] : std::string();
}

int SortingLayer::GetLayerValueFromID(int id) {
  // An id out of range sorts with Default: with two layers, id 5 gives 0.
  return id >= 0 && id < static_cast<int>(Layers().size()) ? id : 0;
}

std::vector<std::string> SortingLayer::layerNames() { return Layers(); }

// Ids of removed layers still held by renderers then count as unknown.
void SortingLayer::Reset() { Layers().assign(1, "Default"); }

}  // namespace Engine
