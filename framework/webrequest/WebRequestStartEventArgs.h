#pragma once

#include <any>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace Framework {

// A web request got an agent and is being sent.
class WebRequestStartEventArgs : public GameEvent<WebRequestStartEventArgs> {
 public:
  int SerialId = 0;
  std::string WebRequestUri;
  std::any UserData;

  void Clear() override {
    SerialId = 0;
    WebRequestUri.clear();
    UserData.reset();
  }
};

}  // namespace Framework
