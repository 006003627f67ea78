#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class Camera;

// Base of everything drawn in the world: where it sorts (sorting layer, then
// order inside the layer) and the material it draws with.
//
// sharedMaterial() is the material as loaded, shared with every renderer that
// uses it; material() gives this renderer its own copy on first use (from
// then on sharedMaterial() is that copy too), so changing it touches no other
// renderer. A clone of the renderer gets a copy of the instance material.
class Renderer : public Behaviour {
 public:
  ENGINE_COMPONENT_KIND(Renderer, Behaviour)
  ~Renderer() override;

  // --- sorting ---
  int sortingLayerID() const { return sortingLayerID_; }
  void SetSortingLayerID(int id) { sortingLayerID_ = id; }
  std::string sortingLayerName() const;
  // An unknown name is logged and leaves the layer as it was.
  void SetSortingLayerName(const std::string& name);
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // --- materials ---
  Material* sharedMaterial() const { return sharedMaterial_.get(); }
  // nullptr goes back to the default material; an instance made by
  // material() is dropped unless it is the one given.
  void SetSharedMaterial(Material* material);
  Material* material();
  void SetMaterial(Material* material) { SetSharedMaterial(material); }

  // --- drawing ---
  // The world-space box around what it draws; empty when nothing.
  virtual Rect bounds() const = 0;
  // Whether there is anything to draw (a sprite, live particles, ...).
  virtual bool HasContent() const = 0;

  // The renderers a camera (nullptr: any camera) draws this frame, back to
  // front: enabled, active, with content, on a layer the camera sees; sorted
  // by sorting layer, then sorting order, then farther z first, then tree
  // order.
  static std::vector<Renderer*> VisibleInDrawOrder(const Camera* camera = nullptr);

 protected:
  Renderer() = default;
  Renderer(const Renderer& other);

 private:
  int sortingLayerID_ = 0;
  int sortingOrder_ = 0;
  Ref<Material> sharedMaterial_;
  std::unique_ptr<Material> instance_;  // this renderer's own copy, once made
};

}  // namespace Engine
