#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "framework/sound/SoundAgent.h"

namespace Framework {

// A named set of agents ("Music", "Sound", "UISound") sharing one mute flag
// and one volume. Mute and volume changes reach the sounds already playing.
class SoundGroup {
 public:
  SoundGroup(std::string name, int agentCount, Engine::AudioDevice& device);
  SoundGroup(const SoundGroup&) = delete;
  SoundGroup& operator=(const SoundGroup&) = delete;

  const std::string& Name() const { return name_; }
  int SoundAgentCount() const { return static_cast<int>(agents_.size()); }
  const std::vector<std::unique_ptr<SoundAgent>>& SoundAgents() const { return agents_; }

  // When true, a new sound never replaces a playing one of the same priority.
  bool AvoidBeingReplacedBySamePriority() const { return avoidBeingReplacedBySamePriority_; }
  void SetAvoidBeingReplacedBySamePriority(bool avoid) { avoidBeingReplacedBySamePriority_ = avoid; }

  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  // 0..1; other values are clamped.
  float Volume() const { return volume_; }
  void SetVolume(float volume);

  // --- driven by the sound component
  // The agent a new sound of this priority plays on: a free one, else the
  // busy one it may replace (the lowest priority below it, the oldest among
  // equals; or the oldest of the same priority unless that is avoided).
  // Null when every agent keeps its sound.
  SoundAgent* SelectAgent(int priority) const;
  SoundAgent* FindAgent(int serialId) const;
  void StopAllLoadedSounds(float fadeOutSeconds);
  void Update(float realElapseSeconds);
  Engine::AudioDevice& Device() const { return *device_; }
  // Stops every agent at once and plays on `device` from now on.
  void SetDevice(Engine::AudioDevice& device);

 private:
  void ApplyVolumes();

  std::string name_;
  std::vector<std::unique_ptr<SoundAgent>> agents_;
  Engine::AudioDevice* device_;
  bool avoidBeingReplacedBySamePriority_ = false;
  bool mute_ = false;
  float volume_ = 1.0f;
};

}  // namespace Framework
