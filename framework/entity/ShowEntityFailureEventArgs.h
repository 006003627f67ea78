#pragma once

#include <any>
#include <string>

#include "framework/entity/EntityLogicType.h"
#include "framework/event/GameEventArgs.h"

namespace Framework {

// An entity could not be shown: its asset did not load or did not make an object.
class ShowEntityFailureEventArgs : public GameEvent<ShowEntityFailureEventArgs> {
 public:
  int EntityId = 0;
  Framework::EntityLogicType EntityLogicType;
  std::string EntityAssetName;
  std::string EntityGroupName;
  std::string ErrorMessage;
  std::any UserData;

  void Clear() override {
    EntityId = 0;
    EntityLogicType = {};
    EntityAssetName.clear();
    EntityGroupName.clear();
    ErrorMessage.clear();
    UserData.reset();
  }
};

}  // namespace Framework
