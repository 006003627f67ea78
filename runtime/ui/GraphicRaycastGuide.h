#pragma once

#include "engine/scene/Behaviour.h"

namespace GameCore {

// A marker with no behaviour of its own, for code that looks for it.
class GraphicRaycastGuide : public Engine::Behaviour {
 public:
  GraphicRaycastGuide() = default;
  ENGINE_CLONEABLE(GraphicRaycastGuide)

 protected:
  GraphicRaycastGuide(const GraphicRaycastGuide&) = default;
};

}  // namespace GameCore
