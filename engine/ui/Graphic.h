#pragma once

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UIMesh.h"

namespace Engine {

class Canvas;
class Material;
class RectTransform;
class ScreenCamera;

// Base of everything drawn on a canvas: a colour, an optional material, a
// raycast-target switch and the triangles it draws in its rect. Graphics are
// drawn in hierarchy order within their canvas, so a later sibling covers an
// earlier one.
class Graphic : public Behaviour {
 public:
  ENGINE_COMPONENT_KIND(Graphic, Behaviour)
  ~Graphic() override;

  Color color() const { return color_; }
  virtual void SetColor(Color color) { color_ = color; }
  void SetAlpha(float alpha) {
    Color c = color_;
    c.a = alpha;
    SetColor(c);
  }

  bool raycastTarget = true;

  // A colour multiplied in when drawing, for transitions (a button's tint,
  // a toggle's check mark fading); white by default.
  Color tintColor() const { return tint_; }
  void SetTintColor(Color tint) { tint_ = tint; }
  Color drawColor() const { return color_ * tint_; }

  // The material is not owned; none draws with the default material.
  Material* material() const;
  void SetMaterial(Material* material);

  RectTransform* rectTransform() const;
  // The nearest enabled canvas on this object or above it.
  Canvas* canvas() const;
  // Draw order within its sorting canvas as of the last draw or raycast
  // pass; -1 when it was not drawn.
  int depth() const { return depth_; }

  // Its triangles in local space.
  virtual void PopulateMesh(UIMesh& mesh) const;
  // Whether a screen point hits it: inside its rect, not clipped by a mask,
  // not behind a group that stops raycasts, and valid for the graphic itself.
  bool Raycast(Vector2 screenPoint, const ScreenCamera* camera) const;
  // The graphic's own refinement of a hit inside its rect (alpha tests).
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const ScreenCamera* camera) const;
  // The screen rectangle the masks above it cut it to; none when unmasked.
  std::optional<Rect> ScreenClipRect(const ScreenCamera* camera) const;
  // Whether masks or their own switches hide it from drawing.
  virtual bool IsDrawn() const;

  static const std::vector<Graphic*>& enabledGraphics();

 protected:
  Graphic() = default;
  Graphic(const Graphic& other)
      : Behaviour(other),
        raycastTarget(other.raycastTarget),
        color_(other.color_),
        tint_(other.tint_),
        material_(other.material_) {}

  void OnEnable() override;
  void OnDisable() override;

  // The rect's four corners as a plain quad.
  void AddRectQuad(UIMesh& mesh, Vector2 uvMin, Vector2 uvMax) const;

 private:
  friend class CanvasBatches;

  Color color_ = Color::white();
  Color tint_ = Color::white();
  Ref<Material> material_;
  int depth_ = -1;
};

}  // namespace Engine
