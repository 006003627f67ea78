#pragma once

#include <any>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace Framework {

// A web request failed: refused address, network error, HTTP status of 400
// or more, time-out or an oversized answer.
class WebRequestFailureEventArgs : public GameEvent<WebRequestFailureEventArgs> {
 public:
  int SerialId = 0;
  std::string WebRequestUri;
  std::string ErrorMessage;
  std::any UserData;

  void Clear() override {
    SerialId = 0;
    WebRequestUri.clear();
    ErrorMessage.clear();
    UserData.reset();
  }
};

}  // namespace Framework
