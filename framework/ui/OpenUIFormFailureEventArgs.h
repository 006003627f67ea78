#pragma once

#include <any>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace Framework {

// A form could not be opened: its asset did not load or did not make a form.
class OpenUIFormFailureEventArgs : public GameEvent<OpenUIFormFailureEventArgs> {
 public:
  int SerialId = 0;
  std::string UIFormAssetName;
  std::string UIGroupName;
  bool PauseCoveredUIForm = false;
  std::string ErrorMessage;
  std::any UserData;

  void Clear() override {
    SerialId = 0;
    UIFormAssetName.clear();
    UIGroupName.clear();
    PauseCoveredUIForm = false;
    ErrorMessage.clear();
    UserData.reset();
  }
};

}  // namespace Framework
