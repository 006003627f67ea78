#pragma once

#include "framework/event/GameEventArgs.h"

namespace QZ::Hotfix {

// Base of the layer's events: pooled records of the framework's event hub.
class HFGameEventArgs : public Framework::GameEventArgs {
 public:
  void Clear() override {}
};

}  // namespace QZ::Hotfix
