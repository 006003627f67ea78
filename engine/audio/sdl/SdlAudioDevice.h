#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/HeadlessAudioDevice.h"

struct Mix_Chunk;

namespace Engine {

// Sound through SDL_mixer: each voice plays on a mixer channel. When no
// sound device can be opened the device stays silent, behaves as the
// headless device, and says so once. Pitch is not supported (voices play at 1).
class SdlAudioDevice final : public AudioDevice {
 public:
  static constexpr int kChannels = 32;

  // driver: an SDL audio driver name ("dummy", "pulseaudio", ...); empty picks the system's.
  explicit SdlAudioDevice(const std::string& driver = {});
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  AudioClipInfo LoadClip(const std::string& path) override;
  void UnloadClip(AudioClipId clip) override;
  VoiceId Play(AudioClipId clip, const PlayOptions& options = {}) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  VoiceState State(VoiceId voice) override;
  void StopAll() override;
  void PauseAll() override;
  void ResumeAll() override;
  bool isPaused() const override { return open_ ? masterPaused_ : silent_.isPaused(); }
  bool isAudible() const override { return open_; }

 private:
  struct Channel {
    VoiceId voice = 0;
    bool paused = false;
  };

  // The channel a voice still plays on, or -1 once it has ended or been replaced.
  int ChannelOf(VoiceId voice) const;

  bool open_ = false;
  bool audioStarted_ = false;
  HeadlessAudioDevice silent_;
  std::unordered_map<AudioClipId, Mix_Chunk*> clips_;
  std::unordered_map<VoiceId, int> voices_;
  std::vector<Channel> channels_;
  AudioClipId lastClip_ = 0;
  VoiceId lastVoice_ = 0;
  bool masterPaused_ = false;
};

}  // namespace Engine
