#pragma once

#include <string>

#include "framework/event/GameEventArgs.h"

namespace Framework {

// A try of a resource download failed. While RetryCount is below
// TotalRetryCount the resource is tried again; at TotalRetryCount it has
// failed for good.
class ResourceUpdateFailureEventArgs : public GameEvent<ResourceUpdateFailureEventArgs> {
 public:
  std::string Name;
  std::string DownloadUri;
  int RetryCount = 0;
  int TotalRetryCount = 0;
  std::string ErrorMessage;

  void Clear() override {
    Name.clear();
    DownloadUri.clear();
    RetryCount = 0;
    TotalRetryCount = 0;
    ErrorMessage.clear();
  }
};

}  // namespace Framework
