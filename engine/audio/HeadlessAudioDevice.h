#pragma once

#include <functional>
#include <unordered_map>

#include "engine/audio/AudioDevice.h"

namespace Engine {

// An audio device that plays nothing but keeps time: a voice advances with
// the clock (by default the frame loop's real time since start-up) at its
// pitch and stops at the end of its clip unless it loops. Clip lengths are
// read from the files' headers.
class HeadlessAudioDevice final : public AudioDevice {
 public:
  using Clock = std::function<double()>;

  explicit HeadlessAudioDevice(Clock clock = {});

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
  bool isPaused() const override { return masterPaused_; }
  bool isAudible() const override { return false; }

  // Seconds of the clip played so far (looping voices count on past the end).
  double PlayedSeconds(VoiceId voice);
  float Volume(VoiceId voice) const;
  bool IsLooping(VoiceId voice) const;

 private:
  struct Voice {
    AudioClipId clip = 0;
    PlayOptions options;
    bool paused = false;
    bool stopped = false;
    double played = 0.0;     // clip seconds up to runningSince
    double runningSince = 0.0;
  };

  bool Running(const Voice& v) const { return !v.stopped && !v.paused && !masterPaused_; }
  // Moves the time played since runningSince into played.
  void Settle(Voice& v, double now) const;
  // Settles the voice and marks it stopped once a clip that does not loop has ended.
  Voice& Refresh(Voice& v, double now) const;
  Voice* Find(VoiceId voice);

  Clock clock_;
  std::unordered_map<AudioClipId, double> clips_;
  std::unordered_map<VoiceId, Voice> voices_;
  AudioClipId lastClip_ = 0;
  VoiceId lastVoice_ = 0;
  bool masterPaused_ = false;
};

}  // namespace Engine
