#pragma once

#include <any>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace Framework {

// A dictionary asset could not be loaded or its parse helper refused it.
class LoadDictionaryFailureEventArgs : public GameEvent<LoadDictionaryFailureEventArgs> {
 public:
  std::string DictionaryAssetName;
  std::string ErrorMessage;
  std::any UserData;

  void Clear() override {
    DictionaryAssetName.clear();
    ErrorMessage.clear();
    UserData.reset();
  }
};

}  // namespace Framework
