#pragma once

#include "framework/download/DownloadEventFields.h"
#include "framework/event/GameEventArgs.h"

namespace Framework {

// A download got an agent. CurrentLength is what the file holds when it starts (downloads start from zero).
class DownloadStartEventArgs : public GameEvent<DownloadStartEventArgs>, public DownloadEventFields {
 public:
  void Clear() override { ClearFields(); }
};

}  // namespace Framework
