#pragma once

#include <any>

#include "framework/event/GameEventArgs.h"

namespace QZ::Main {

// The steps of the start-up chain that the boot loading screen shows.
enum class UpdateResourceEventType : int {
  UpdateBuildInfo = 0,
  UpdateResourceFile = 1,
  CheckResourceFile = 2,
  UpdateResource = 3,
  LoadResource = 4,
  CloseForm = 5,
  ShowVideo = 6,
  BackLogin = 7,
  LoadResourceFinish = 8,
  CloseLoading = 9,
  LoginInit = 10,
};

// The start-up step event: the one channel through which the procedures tell
// the boot loading screen what they are doing. Always sent queued.
class UpdateResourceEventArgs : public Framework::GameEvent<UpdateResourceEventArgs> {
 public:
  static UpdateResourceEventArgs* Create(UpdateResourceEventType eventType, std::any userData = {});
  // Fires the step queued on the registry's event hub (nothing without one).
  static void Fire(const void* sender, UpdateResourceEventType eventType);

  // Keeps the values: Create overwrites both.
  void Clear() override {}

  std::any UserData;
  UpdateResourceEventType EventType = UpdateResourceEventType::UpdateBuildInfo;
};

}  // namespace QZ::Main
