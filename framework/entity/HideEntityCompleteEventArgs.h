#pragma once

#include <any>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace Framework {

// A shown entity was hidden (not raised when the framework shuts down).
class HideEntityCompleteEventArgs : public GameEvent<HideEntityCompleteEventArgs> {
 public:
  int EntityId = 0;
  std::string EntityAssetName;
  std::string EntityGroupName;
  std::any UserData;

  void Clear() override {
    EntityId = 0;
    EntityAssetName.clear();
    EntityGroupName.clear();
    UserData.reset();
  }
};

}  // namespace Framework
