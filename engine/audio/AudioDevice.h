#pragma once

#include <cstdint>
#include <string>

namespace Engine {

using AudioClipId = uint32_t;  // 0 is no clip
using VoiceId = uint32_t;      // 0 is no voice

struct AudioClipInfo {
  AudioClipId id = 0;
  float length = 0.0f;  // seconds

  explicit operator bool() const { return id != 0; }
};

struct PlayOptions {
  float volume = 1.0f;  // 0..1
  bool loop = false;
  float pitch = 1.0f;   // playback speed; a backend that cannot change it plays at 1
};

enum class VoiceState { Stopped, Playing, Paused };

// Plays sound clips (WAV or OGG files) on voices. A voice plays one clip once
// or in a loop until it ends or is stopped; its id stays valid (reading
// Stopped) afterwards. Master pause holds every voice without changing
// their own state; a voice started while paused waits for the resume.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual AudioClipInfo LoadClip(const std::string& path) = 0;
  virtual void UnloadClip(AudioClipId clip) = 0;  // stops the voices playing it

  virtual VoiceId Play(AudioClipId clip, const PlayOptions& options = {}) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual VoiceState State(VoiceId voice) = 0;
  bool IsPlaying(VoiceId voice) { return State(voice) == VoiceState::Playing; }
  virtual void StopAll() = 0;

  virtual void PauseAll() = 0;
  virtual void ResumeAll() = 0;
  virtual bool isPaused() const = 0;

  // False when nothing is heard (headless, or no sound device could be opened).
  virtual bool isAudible() const = 0;
};

}  // namespace Engine
