#pragma once

#include "engine/scene/Behaviour.h"

namespace Framework {

// The behaviour on a UI group's root object that turns the group's depth into
// drawing order. The UI component makes one for every group it adds (see
// UIComponent::SetUIGroupHelperFactory) and calls SetDepth at creation and
// whenever the depth changes.
class UIGroupHelperBase : public Engine::Behaviour {
 public:
  virtual void SetDepth(int depth) = 0;

 protected:
  UIGroupHelperBase() = default;
  UIGroupHelperBase(const UIGroupHelperBase& other) = default;
};

}  // namespace Framework
