#pragma once

#include <any>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace Framework {

// A scene was unloaded; its roots are destroyed.
class UnloadSceneSuccessEventArgs : public GameEvent<UnloadSceneSuccessEventArgs> {
 public:
  std::string SceneAssetName;
  std::any UserData;

  void Clear() override {
    SceneAssetName.clear();
    UserData.reset();
  }
};

}  // namespace Framework
