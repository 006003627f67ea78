#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

// Clips the drawing and the raycasts of its children to the rect of the
// graphic on the same object. The mask graphic itself is drawn only when
// showMaskGraphic is set; it still takes raycasts.
class Mask final : public Behaviour {
 public:
  ENGINE_COMPONENT_KIND(Mask, Behaviour)
  ENGINE_CLONEABLE(Mask)
  Mask() = default;

  bool showMaskGraphic = true;
  // Enabled, active and with a graphic to mask by.
  bool MaskEnabled() const;

 protected:
  Mask(const Mask&) = default;
};

}  // namespace Engine
