#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace Framework {

// A download got an agent. CurrentLength is what the file holds when it starts (downloads start from zero).
class DownloadStartEventArgs : public GameEvent<DownloadStartEventArgs> {
 public:
  int SerialId = 0;
  std::string DownloadPath;
  std::string DownloadUri;
  int64_t CurrentLength = 0;
  std::any UserData;

  void Clear() override {
    SerialId = 0;
    DownloadPath.clear();
    DownloadUri.clear();
    CurrentLength = 0;
    UserData.reset();
  }
};

}  // namespace Framework
