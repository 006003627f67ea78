/*
 * Decides which material a renderer draws with and in what order renderers are drawn. Once
 * material() has made a private copy, sharedMaterial_ points at that copy, so the copy constructor
 * and SetSharedMaterial have to keep the two members in step. The draw order is computed afresh on
 * each call.
 */
#include "engine/world/Renderer.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/SortingLayer.h"
#include "engine/world/WorldQuery.h"

namespace Engine {

Renderer::~Renderer() = default;

Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      sortingLayerID_(other.sortingLayerID_),
      sortingOrder_(other.sortingOrder_),
      sharedMaterial_(other.sharedMaterial_) {
  // Without its own copy, the clone would go on pointing at a material that the other renderer
  // owns and may destroy.
  if (other.instance_ && other.sharedMaterial_ == other.instance_.get()) {
    instance_ = std::make_unique<Material>(*other.instance_);
    sharedMaterial_ = instance_.get();
  }
}

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID_); }

void Renderer::SetSortingLayerName(const std::string& name) {
  const int id = SortingLayer::NameToID(name);
  if (id < 0) {
    Debug::LogError("Unknown sorting layer '" + name + "'");
    return;
  }
  sortingLayerID_ = id;
}

void Renderer::SetSharedMaterial(Material* material) {
  // Passing the current instance back in keeps it alive; anything else, nullptr included, drops
  // it.
  if (instance_ && instance_.get() != material) instance_.reset();
  sharedMaterial_ = material;
}

Material* Renderer::material() {
  if (instance_ && sharedMaterial_ == instance_.get()) return instance_.get();
  const Material* source = sharedMaterial_.get();
  // With no material set, the instance starts from "Sprites/Default", so the result is never null.
  instance_ = source ? std::make_unique<Material>(*source) : std::make_unique<Material>("Sprites/Default");
  if (source) instance_->SetName(source->name() + " (Instance)");
  sharedMaterial_ = instance_.get();
  return instance_.get();
}

std::vector<Renderer*> Renderer::VisibleInDrawOrder(const Camera* camera) {
  std::vector<Renderer*> renderers = WorldQuery::ActiveComponents<Renderer>();
  std::erase_if(renderers, [camera](const Renderer* r) {
    return !r->enabled() || !r->HasContent() || (camera && !camera->Sees(r->gameObject()->layer()));
  });
  // Each world z is read once here, not in every comparison.
  std::vector<float> depth(renderers.size());
  for (size_t i = 0; i < renderers.size(); ++i) depth[i] = renderers[i]->transform()->position().z;
  // Sorts indices, not pointers, so that depth[i] keeps matching renderers[i].
  std::vector<size_t> order(renderers.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const Renderer& ra = *renderers[a];
    const Renderer& rb = *renderers[b];
    const int la = SortingLayer::GetLayerValueFromID(ra.sortingLayerID_);
    const int lb = SortingLayer::GetLayerValueFromID(rb.sortingLayerID_);
    if (la != lb) return la < lb;
    if (ra.sortingOrder_ != rb.sortingOrder_) return ra.sortingOrder_ < rb.sortingOrder_;
    // Reached only on equal layer and order: z 5 comes before z 1, which is then drawn over it.
    // Full ties keep the query order, as the sort is stable.
    return depth[a] > depth[b];
  });
  std::vector<Renderer*> sorted;
  sorted.reserve(order.size());
  for (size_t i : order) sorted.push_back(renderers[i]);
  return sorted;
}

}  // namespace Engine
