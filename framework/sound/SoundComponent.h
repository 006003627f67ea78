#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "framework/base/FrameworkComponent.h"
#include "framework/sound/PlaySoundErrorCode.h"
#include "framework/sound/PlaySoundParams.h"
#include "framework/sound/SoundGroup.h"

namespace Engine {
class AudioClip;
class Object;
}

namespace Framework {

// Sounds by group ("Music", "Sound", "UISound"), each group a fixed number
// of agents. PlaySound loads the clip through the resource component and
// answers on a later frame with PlaySoundSuccessEventArgs or
// PlaySoundFailureEventArgs; the serial id it returns names the sound from
// the start (stopping a sound still loading drops it when it arrives).
// Fades run on the real-time clock, so they go on while the game is paused
// or slowed. Sounds play on a headless audio device until another is set.
class SoundComponent : public FrameworkComponent {
 public:
  SoundComponent();
  ~SoundComponent() override;

  // --- audio device
  Engine::AudioDevice& AudioDevice() const { return *device_; }
  // Stops every sound and plays on `device` from now on. Throws
  // FrameworkException for null.
  void SetAudioDevice(std::shared_ptr<Engine::AudioDevice> device);
  // Holds or releases all audio output (application pause) without stopping sounds.
  void PauseAll() { device_->PauseAll(); }
  void ResumeAll() { device_->ResumeAll(); }
  bool isPaused() const { return device_->isPaused(); }

  // --- sound groups
  int SoundGroupCount() const { return static_cast<int>(groups_.size()); }
  bool HasSoundGroup(const std::string& soundGroupName) const { return GetSoundGroup(soundGroupName) != nullptr; }
  // Null when there is no such group.
  SoundGroup* GetSoundGroup(const std::string& soundGroupName) const;
  // In the order they were added.
  std::vector<SoundGroup*> GetAllSoundGroups() const;
  // False when the name is taken. Throws FrameworkException for an empty
  // name or fewer than one agent.
  bool AddSoundGroup(const std::string& soundGroupName, int soundAgentCount,
                     bool avoidBeingReplacedBySamePriority = false, bool mute = false, float volume = 1.0f);

  // --- sounds
  // `priority` orders the clip's load; params.Priority decides the agent.
  int PlaySound(const std::string& soundAssetName, const std::string& soundGroupName, int priority = 0,
                const PlaySoundParams& params = {}, std::any userData = {});
  bool IsLoadingSound(int serialId) const { return loading_.contains(serialId); }
  std::vector<int> GetAllLoadingSoundSerialIds() const;
  // False when no loading or playing sound has the serial id.
  bool StopSound(int serialId, float fadeOutSeconds = 0.0f);
  void StopAllLoadedSounds(float fadeOutSeconds = 0.0f);
  void StopAllLoadingSounds();
  // False when no playing sound has the serial id.
  bool PauseSound(int serialId, float fadeOutSeconds = 0.0f);
  bool ResumeSound(int serialId, float fadeInSeconds = 0.0f);
  // The agent playing the sound; null when it is loading, over or unknown.
  SoundAgent* GetSoundAgent(int serialId) const;

  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

 private:
  struct PendingSound {
    std::string assetName;
    std::string groupName;
    PlaySoundParams params;
    std::any userData;
  };

  void OnClipLoaded(int serialId, Engine::Object* asset);
  void OnClipFailed(int serialId, const std::string& errorMessage);
  void Fail(int serialId, const PendingSound& sound, PlaySoundErrorCode code, const std::string& message) const;
  // The device's clip for the file, loaded once; 0 when the device cannot open it.
  Engine::AudioClipId DeviceClip(const Engine::AudioClip& clip);
  void UnloadDeviceClips();

  std::shared_ptr<Engine::AudioDevice> device_;
  std::vector<std::unique_ptr<SoundGroup>> groups_;
  std::unordered_map<int, PendingSound> loading_;
  std::unordered_map<std::string, Engine::AudioClipId> deviceClips_;  // by file path
  int lastSerialId_ = 0;
  uint64_t playCount_ = 0;
  std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);
};

}  // namespace Framework
