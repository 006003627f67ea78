#pragma once

#include <any>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace Framework {

// A download failed or was refused; nothing of it is left at DownloadPath.
class DownloadFailureEventArgs : public GameEvent<DownloadFailureEventArgs> {
 public:
  int SerialId = 0;
  std::string DownloadPath;
  std::string DownloadUri;
  std::string ErrorMessage;
  std::any UserData;

  void Clear() override {
    SerialId = 0;
    DownloadPath.clear();
    DownloadUri.clear();
    ErrorMessage.clear();
    UserData.reset();
  }
};

}  // namespace Framework
