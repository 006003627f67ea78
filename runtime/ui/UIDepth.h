#pragma once

#include "engine/scene/Behaviour.h"

namespace QZ {

// Sets a sorting order when first run: with isUI, on the object's canvas
// (added, with a raycaster, when missing), which then sorts on its own;
// otherwise on every renderer under the object, inactive ones included.
class UIDepth : public Engine::Behaviour {
 public:
  UIDepth() = default;
  ENGINE_CLONEABLE(UIDepth)

  int order = 0;
  bool isUI = true;

 protected:
  UIDepth(const UIDepth&) = default;
  void Start() override;
};

}  // namespace QZ
