#pragma once

#include "engine/scene/Behaviour.h"

namespace QZ {

// Makes the image on the same object take clicks only where it is at least
// half opaque.
class UIAlphaButton : public Engine::Behaviour {
 public:
  static constexpr float AlphaHitThreshold = 0.5f;

  UIAlphaButton() = default;
  ENGINE_CLONEABLE(UIAlphaButton)

 protected:
  UIAlphaButton(const UIAlphaButton&) = default;
  void Start() override;
};

}  // namespace QZ
