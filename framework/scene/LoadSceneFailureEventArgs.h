#pragma once

#include <any>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace Framework {

// A scene asset could not be loaded; nothing of it was built.
class LoadSceneFailureEventArgs : public GameEvent<LoadSceneFailureEventArgs> {
 public:
  std::string SceneAssetName;
  std::string ErrorMessage;
  std::any UserData;

  void Clear() override {
    SceneAssetName.clear();
    ErrorMessage.clear();
    UserData.reset();
  }
};

}  // namespace Framework
