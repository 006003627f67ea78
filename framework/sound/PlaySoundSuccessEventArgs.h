#pragma once

#include <any>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace Framework {

// A sound's clip arrived and started playing on an agent of its group.
class PlaySoundSuccessEventArgs : public GameEvent<PlaySoundSuccessEventArgs> {
 public:
  int SerialId = 0;
  std::string SoundAssetName;
  std::string SoundGroupName;
  std::any UserData;

  void Clear() override {
    SerialId = 0;
    SoundAssetName.clear();
    SoundGroupName.clear();
    UserData.reset();
  }
};

}  // namespace Framework
