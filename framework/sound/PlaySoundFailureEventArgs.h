#pragma once

#include <any>
#include <string>

#include "framework/event/GameEventArgs.h"
#include "framework/sound/PlaySoundErrorCode.h"
#include "framework/sound/PlaySoundParams.h"

namespace Framework {

// A sound could not play: its group is missing or has no agent, its clip did
// not load, or every agent kept a sound of higher priority.
class PlaySoundFailureEventArgs : public GameEvent<PlaySoundFailureEventArgs> {
 public:
  int SerialId = 0;
  std::string SoundAssetName;
  std::string SoundGroupName;
  PlaySoundParams Params;
  PlaySoundErrorCode ErrorCode = PlaySoundErrorCode::Unknown;
  std::string ErrorMessage;
  std::any UserData;

  void Clear() override {
    SerialId = 0;
    SoundAssetName.clear();
    SoundGroupName.clear();
    Params = {};
    ErrorCode = PlaySoundErrorCode::Unknown;
    ErrorMessage.clear();
    UserData.reset();
  }
};

}  // namespace Framework
