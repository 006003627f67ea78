#pragma once

#include "engine/scene/Behaviour.h"

namespace QZ::Main {

// Put on a scene object that should report clicks during a tutorial: a click
// on it fires the UI change event TouchOtherGuideTarget, so that the screen
// running the guide can end it when the player taps elsewhere.
class GuideTouchNode : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(GuideTouchNode)
  GuideTouchNode() = default;

 protected:
  GuideTouchNode(const GuideTouchNode&) = default;
  void Awake() override;
};

}  // namespace QZ::Main
