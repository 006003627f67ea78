#pragma once

#include "engine/assets/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/world/Renderer.h"

namespace Engine {

// Holds the mesh that a MeshRenderer on the same object draws.
class MeshFilter : public Component {
 public:
  ENGINE_CLONEABLE(MeshFilter)
  MeshFilter() = default;

  Mesh* sharedMesh() const { return mesh_.get(); }
  void SetSharedMesh(Mesh* mesh) { mesh_ = mesh; }

 protected:
  MeshFilter(const MeshFilter&) = default;

 private:
  Ref<Mesh> mesh_;
};

// Draws the mesh of the MeshFilter on its object with its material's main
// texture, through the object's transform.
class MeshRenderer : public Renderer {
 public:
  ENGINE_CLONEABLE(MeshRenderer)
  MeshRenderer() = default;

  Mesh* mesh() const;
  Rect bounds() const override;
  bool HasContent() const override;

 protected:
  MeshRenderer(const MeshRenderer&) = default;
};

// The world-space x/y box of `mesh` under `transform`; empty without triangles.
Rect MeshWorldBounds(const Transform& transform, const Mesh* mesh);

}  // namespace Engine
