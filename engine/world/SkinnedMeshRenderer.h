#pragma once

#include <vector>

#include "engine/assets/Mesh.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"
#include "engine/world/Renderer.h"

namespace Engine {

// A mesh bound to a list of bone transforms, as character parts are: a part
// swaps by taking another mesh and the bones of the same names. It draws
// its mesh through its own transform (the bones carry no weights here), with
// the first of its materials.
class SkinnedMeshRenderer : public Renderer {
 public:
  ENGINE_CLONEABLE(SkinnedMeshRenderer)
  SkinnedMeshRenderer() = default;

  Mesh* sharedMesh() const { return mesh_.get(); }
  void SetSharedMesh(Mesh* mesh) { mesh_ = mesh; }
  const std::vector<Ref<Transform>>& bones() const { return bones_; }
  void SetBones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }

  // Every material slot; the first is the renderer's own material slot.
  std::vector<Material*> sharedMaterials() const;
  void SetSharedMaterials(const std::vector<Material*>& materials);

  Rect bounds() const override;
  bool HasContent() const override { return mesh_ && mesh_->triangleCount() > 0; }
  void RemapRefs(const CloneMap& map) override;

 protected:
  SkinnedMeshRenderer(const SkinnedMeshRenderer&) = default;

 private:
  Ref<Mesh> mesh_;
  std::vector<Ref<Transform>> bones_;
  std::vector<Ref<Material>> moreMaterials_;  // the slots after the first
};

}  // namespace Engine
