#pragma once

namespace Framework {

// How one sound plays. Priority decides which sound gives way when every
// agent of the group is busy (higher wins). The 3D and panning values are
// kept with the playing sound for callers that read them; the audio device
// plays every sound flat, and Time (a start offset) is not supported by it.
struct PlaySoundParams {
  static constexpr float kDefaultMaxDistance = 100.0f;

  float Time = 0.0f;
  bool MuteInSoundGroup = false;
  bool Loop = false;
  int Priority = 0;
  float VolumeInSoundGroup = 1.0f;  // 0..1
  float FadeInSeconds = 0.0f;
  float Pitch = 1.0f;
  float PanStereo = 0.0f;
  float SpatialBlend = 0.0f;
  float MaxDistance = kDefaultMaxDistance;
  float DopplerLevel = 1.0f;
};

}  // namespace Framework
