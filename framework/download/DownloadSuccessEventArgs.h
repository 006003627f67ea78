#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace Framework {

// A download is complete and in place at DownloadPath; CurrentLength is its size.
class DownloadSuccessEventArgs : public GameEvent<DownloadSuccessEventArgs> {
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
