#pragma once

#include "framework/download/DownloadEventFields.h"
#include "framework/event/GameEventArgs.h"

namespace Framework {

// Bytes of a download arrived; CurrentLength is the total received so far.
class DownloadUpdateEventArgs : public GameEvent<DownloadUpdateEventArgs>, public DownloadEventFields {
 public:
  void Clear() override { ClearFields(); }
};

}  // namespace Framework
