#pragma once

#include <any>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace Framework {

// A scene asset loaded; its roots are in the scene.
class LoadSceneSuccessEventArgs : public GameEvent<LoadSceneSuccessEventArgs> {
 public:
  std::string SceneAssetName;
  float Duration = 0.0f;
  std::any UserData;

  void Clear() override {
    SceneAssetName.clear();
    Duration = 0.0f;
    UserData.reset();
  }
};

}  // namespace Framework
