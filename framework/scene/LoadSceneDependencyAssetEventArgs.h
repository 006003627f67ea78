#pragma once

#include <any>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace Framework {

// One asset a loading scene depends on has arrived.
class LoadSceneDependencyAssetEventArgs : public GameEvent<LoadSceneDependencyAssetEventArgs> {
 public:
  std::string SceneAssetName;
  std::string DependencyAssetName;
  int LoadedCount = 0;
  int TotalCount = 0;
  std::any UserData;

  void Clear() override {
    SceneAssetName.clear();
    DependencyAssetName.clear();
    LoadedCount = 0;
    TotalCount = 0;
    UserData.reset();
  }
};

}  // namespace Framework
