#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/world/Collider2D.h"

namespace QZ {

// An invisible image whose clicks count only inside the 2D collider on the
// same object (its polygon): the screen point is taken to the world by the
// event camera and tested against the collider.
class UIPolygonButton : public Engine::Image {
 public:
  UIPolygonButton() = default;
  ENGINE_CLONEABLE(UIPolygonButton)

  void PopulateMesh(Engine::UIMesh& mesh) const override { mesh.Clear(); }
  bool IsRaycastLocationValid(Engine::Vector2 screenPoint, const Engine::ScreenCamera* camera) const override;

 protected:
  UIPolygonButton(const UIPolygonButton& other) : Engine::Image(other) {}

 private:
  // Found on the same object at first use.
  mutable Engine::Ref<Engine::Collider2D> areaPolygon;
};

}  // namespace QZ
