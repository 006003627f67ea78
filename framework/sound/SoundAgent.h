#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "framework/sound/PlaySoundParams.h"

namespace Framework {

class SoundGroup;

// One voice slot of a sound group. It plays one clip at a time on the audio
// device, fades it in and out on the real-time clock, and is free again when
// the clip ends or is stopped. The volume it gives the device is the group's
// volume times its own volume in the group times its fade, or 0 while the
// group or the sound is muted.
class SoundAgent {
 public:
  explicit SoundAgent(SoundGroup& group) : group_(group) {}
  SoundAgent(const SoundAgent&) = delete;
  SoundAgent& operator=(const SoundAgent&) = delete;

  SoundGroup& soundGroup() const { return group_; }
  // The serial id of the sound it plays; 0 when free or stopping.
  int SerialId() const { return serialId_; }
  const std::string& SoundAssetName() const { return assetName_; }
  // Busy from Play until the clip ends or a stop (after its fade) finishes.
  bool IsBusy() const { return voice_ != 0 && Device().State(voice_) != Engine::VoiceState::Stopped; }
  bool IsPaused() const { return state_ == State::Paused; }
  // The device voice it plays on; 0 when free.
  Engine::VoiceId Voice() const { return voice_; }
  const PlaySoundParams& Params() const { return params_; }
  int Priority() const { return params_.Priority; }
  // Order of the Play calls across the component: older sounds give way first.
  uint64_t PlayOrder() const { return playOrder_; }
  // The volume the device plays it at now.
  float Volume() const;

  void SetMuteInSoundGroup(bool mute);
  void SetVolumeInSoundGroup(float volume);

  // --- driven by the sound group and component
  void Play(Engine::AudioClipId clip, const std::string& assetName, int serialId, const PlaySoundParams& params,
            uint64_t playOrder);
  void Stop(float fadeOutSeconds);
  void Pause(float fadeOutSeconds);
  void Resume(float fadeInSeconds);
  // Frees the agent at once, without a fade.
  void Reset();
  // Gives the device the agent's current volume (after a group change).
  void ApplyVolume();
  void Update(float realElapseSeconds);

 private:
  enum class State { Free, Playing, FadingToPause, Paused, FadingToStop };

  void StartFade(float from, float to, float seconds);
  Engine::AudioDevice& Device() const;

  SoundGroup& group_;
  State state_ = State::Free;
  Engine::VoiceId voice_ = 0;
  int serialId_ = 0;
  std::string assetName_;
  PlaySoundParams params_;
  uint64_t playOrder_ = 0;

  float fade_ = 1.0f;  // 0..1, multiplies the volume
  float fadeFrom_ = 1.0f;
  float fadeTo_ = 1.0f;
  float fadeSeconds_ = 0.0f;
  float fadeElapsed_ = 0.0f;
};

}  // namespace Framework
