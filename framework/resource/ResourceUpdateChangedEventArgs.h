#pragma once

#include <cstdint>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace Framework {

// Bytes of a resource download arrived; CurrentLength counts the compressed
// bytes received so far.
class ResourceUpdateChangedEventArgs : public GameEvent<ResourceUpdateChangedEventArgs> {
 public:
  std::string Name;
  std::string DownloadPath;
  std::string DownloadUri;
  int64_t CurrentLength = 0;
  int64_t ZipLength = 0;

  void Clear() override {
    Name.clear();
    DownloadPath.clear();
    DownloadUri.clear();
    CurrentLength = 0;
    ZipLength = 0;
  }
};

}  // namespace Framework
