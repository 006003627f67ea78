#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

// Sets the scale factor of the root canvas on its object from the screen size.
class CanvasScaler final : public Behaviour {
 public:
  ENGINE_COMPONENT_KIND(CanvasScaler, Behaviour)
  ENGINE_CLONEABLE(CanvasScaler)
  CanvasScaler() = default;

  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  float scaleFactor = 1.0f;  // the factor in ConstantPixelSize mode
  Vector2 referenceResolution{1080.0f, 1920.0f};
  // 0 matches the width, 1 the height; in between, a blend on a log scale.
  float matchWidthOrHeight = 0.0f;
  float referencePixelsPerUnit = 100.0f;

  // The scale factor for a screen of that size.
  float ScaleFactorFor(float screenWidth, float screenHeight) const;
  // Applies the factor for the current screen to the canvas.
  void Handle();

 protected:
  CanvasScaler(const CanvasScaler&) = default;
  void OnEnable() override { Handle(); }
};

}  // namespace Engine
