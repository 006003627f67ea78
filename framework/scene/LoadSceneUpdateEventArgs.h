#pragma once

#include <any>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace Framework {

// Progress (0..1) of a scene asset's load.
class LoadSceneUpdateEventArgs : public GameEvent<LoadSceneUpdateEventArgs> {
 public:
  std::string SceneAssetName;
  float Progress = 0.0f;
  std::any UserData;

  void Clear() override {
    SceneAssetName.clear();
    Progress = 0.0f;
    UserData.reset();
  }
};

}  // namespace Framework
