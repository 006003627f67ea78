#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A sprite drawn in the rect: whole (simple), as nine slices by the sprite's
// border, or partly by a fill amount (a bar or a pie). Tiled images draw as
// simple ones.
class Image : public Graphic {
 public:
  ENGINE_COMPONENT_KIND(Image, Graphic)
  ENGINE_CLONEABLE(Image)
  Image() = default;

  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // fillOrigin values per fill method.
  enum class OriginHorizontal { Left, Right };
  enum class OriginVertical { Bottom, Top };
  enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
  enum class Origin180 { Bottom, Left, Top, Right };
  enum class Origin360 { Bottom, Right, Top, Left };

  Sprite* sprite() const { return sprite_.get(); }
  void SetSprite(Sprite* sprite) { sprite_ = sprite; }
  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value) { preserveAspect_ = value; }
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool value) { fillCenter_ = value; }
  // Hits count only where the sprite's alpha is at least this (0: everywhere).
  // Needs the texture's pixels on the CPU side; without them every hit counts.
  float alphaHitTestMinimumThreshold() const { return alphaHitThreshold_; }
  void SetAlphaHitTestMinimumThreshold(float threshold) { alphaHitThreshold_ = threshold; }

  // Sprite pixels per canvas unit: the sprite's pixels per unit over the
  // canvas's reference pixels per unit.
  float pixelsPerUnit() const;
  // Sizes the rect to the sprite's pixel size.
  void SetNativeSize();
  bool hasBorder() const;

  void PopulateMesh(UIMesh& mesh) const override;
  bool IsRaycastLocationValid(Vector2 screenPoint, const ScreenCamera* camera) const override;

 protected:
  Image(const Image&) = default;

 private:
  Rect DrawingRect() const;
  void AddSimple(UIMesh& mesh) const;
  void AddSliced(UIMesh& mesh) const;
  void AddFilled(UIMesh& mesh) const;

  Ref<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1.0f;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  float alphaHitThreshold_ = 0.0f;
};

}  // namespace Engine
