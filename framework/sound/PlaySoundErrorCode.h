/*
 * Names the reasons a requested sound can fail to play.
 */
#pragma once

namespace Framework {

enum class PlaySoundErrorCode {
  Unknown = 0,
  SoundGroupNotExist,
  SoundGroupHasNoAgent,
  LoadAssetFailure,
  IgnoredDueToLowPriority,
  SetSoundAssetFailure,
};

}  // namespace Framework
