/*
 * Carries a successful answer's body to listeners, together with the id, address and user data
 * that tell them which request it belongs to.
 */
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/event/GameEventArgs.h"

namespace Framework {

// A web request was answered with a status below 400.
class WebRequestSuccessEventArgs : public GameEvent<WebRequestSuccessEventArgs> {
 public:
  int SerialId = 0;
  std::string WebRequestUri;
  std::vector<uint8_t> WebResponseBytes;
  std::any UserData;

  // Returns a reference, so a caller needing the bytes after Clear must copy them.
  const std::vector<uint8_t>& GetWebResponseBytes() const { return WebResponseBytes; }

  void Clear() override {
    SerialId = 0;
    WebRequestUri.clear();
    WebResponseBytes = {};
    UserData.reset();
  }
};

}  // namespace Framework
