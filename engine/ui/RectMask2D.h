#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

// Clips the drawing and the raycasts of its children to its own rect; it
// needs no graphic.
class RectMask2D final : public Behaviour {
 public:
  ENGINE_COMPONENT_KIND(RectMask2D, Behaviour)
  ENGINE_CLONEABLE(RectMask2D)
  RectMask2D() = default;

 protected:
  RectMask2D(const RectMask2D&) = default;
};

}  // namespace Engine
