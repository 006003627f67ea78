#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace Engine {

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenWidth <= 0.0f || screenHeight <= 0.0f) {
    return 1.0f;
  }
  const float logWidth = std::log2(screenWidth / referenceResolution.x);
  const float logHeight = std::log2(screenHeight / referenceResolution.y);
  const float blended = Mathf::LerpUnclamped(logWidth, logHeight, Mathf::Clamp01(matchWidthOrHeight));
  return std::pow(2.0f, blended);
}

void CanvasScaler::Handle() {
  Canvas* canvas = GetComponent<Canvas>();
  if (canvas == nullptr || !canvas->isRootCanvas()) return;
  canvas->SetScaleFactor(ScaleFactorFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
  canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit);
}

}  // namespace Engine
