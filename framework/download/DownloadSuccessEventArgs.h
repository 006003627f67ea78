#pragma once

#include "framework/download/DownloadEventFields.h"
#include "framework/event/GameEventArgs.h"

namespace Framework {

// A download is complete and in place at DownloadPath; CurrentLength is its size.
class DownloadSuccessEventArgs : public GameEvent<DownloadSuccessEventArgs>, public DownloadEventFields {
 public:
  void Clear() override { ClearFields(); }
};

}  // namespace Framework
