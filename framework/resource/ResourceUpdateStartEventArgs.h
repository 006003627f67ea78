#pragma once

#include <cstdint>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace Framework {

// A resource download began. DownloadPath is where the resource will be
// kept; RetryCount is how many earlier tries of it failed.
class ResourceUpdateStartEventArgs : public GameEvent<ResourceUpdateStartEventArgs> {
 public:
  std::string Name;
  std::string DownloadPath;
  std::string DownloadUri;
  int64_t CurrentLength = 0;
  int64_t ZipLength = 0;
  int RetryCount = 0;

  void Clear() override {
    Name.clear();
    DownloadPath.clear();
    DownloadUri.clear();
    CurrentLength = 0;
    ZipLength = 0;
    RetryCount = 0;
  }
};

}  // namespace Framework
