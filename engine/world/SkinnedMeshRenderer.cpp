/*
 * Holds the material slots in two places, the first in the base Renderer and the others in
 * moreMaterials_, and joins or splits them on access.
 */
#include "engine/world/SkinnedMeshRenderer.h"

#include "engine/world/MeshRenderer.h"

namespace Engine {

std::vector<Material*> SkinnedMeshRenderer::sharedMaterials() const {
  // The result has at least one entry, which is null when no material is set.
  std::vector<Material*> materials{sharedMaterial()};
  for (const Ref<Material>& m : moreMaterials_) materials.push_back(m.get());
  return materials;
}

void SkinnedMeshRenderer::SetSharedMaterials(const std::vector<Material*>& materials) {
  SetSharedMaterial(materials.empty() ? nullptr : materials.front());
  moreMaterials_.clear();
  for (size_t i = 1; i < materials.size(); ++i) moreMaterials_.emplace_back(materials[i]);
}

Rect SkinnedMeshRenderer::bounds() const { return MeshWorldBounds(*transform(), mesh_.get()); }

void SkinnedMeshRenderer::RemapRefs(const CloneMap& map) {
  for (Ref<Transform>& bone : bones_) map.Remap(bone);
}

}  // namespace Engine
