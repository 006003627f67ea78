/*
 * Finds the mesh through the MeshFilter on the same object and computes its world box. The filter
 * is looked up on each call, so a swapped mesh shows at once.
 */
#include "engine/world/MeshRenderer.h"

#include <vector>

#include "engine/scene/GameObject.h"

namespace Engine {

Mesh* MeshRenderer::mesh() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  return filter != nullptr ? filter->sharedMesh() : nullptr;
}

bool MeshRenderer::HasContent() const {
  const Mesh* m = mesh();
  return m != nullptr && m->triangleCount() > 0;
}

Rect MeshRenderer::bounds() const { return MeshWorldBounds(*transform(), mesh()); }

Rect MeshWorldBounds(const Transform& transform, const Mesh* mesh) {
  if (mesh == nullptr || mesh->triangleCount() == 0) return {};
  std::vector<Vector3> world;
  world.reserve(mesh->vertices.size());
  // Transforms every vertex, not the corners of a local box, so the result stays tight under
  // rotation.
  for (const Vector3& v : mesh->vertices) world.push_back(transform.TransformPoint(v));
  return PointBounds(world);
}

}  // namespace Engine
