#pragma once

#include <cstdint>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace Framework {

// A resource was downloaded, checked and put in place at DownloadPath.
class ResourceUpdateSuccessEventArgs : public GameEvent<ResourceUpdateSuccessEventArgs> {
 public:
  std::string Name;
  std::string DownloadPath;
  std::string DownloadUri;
  int64_t Length = 0;
  int64_t ZipLength = 0;

  void Clear() override {
    Name.clear();
    DownloadPath.clear();
    DownloadUri.clear();
    Length = 0;
    ZipLength = 0;
  }
};

}  // namespace Framework
