#pragma once

#include <any>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace Framework {

// A dictionary asset was read; its strings are in the localization component.
class LoadDictionarySuccessEventArgs : public GameEvent<LoadDictionarySuccessEventArgs> {
 public:
  std::string DictionaryAssetName;
  std::any UserData;

  void Clear() override {
    DictionaryAssetName.clear();
    UserData.reset();
  }
};

}  // namespace Framework
