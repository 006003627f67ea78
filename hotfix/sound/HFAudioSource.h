#pragma once

#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class AudioClip;
}

namespace QZ::Hotfix {

// The part of an audio source that the layer's sounds use (the engine has
// none): one clip with its play settings, played on the main layer's sound
// device. Its output goes to a sound group by name, standing in for a mixer
// group: it plays at its own volume times that group's, silent while the
// group is muted; with no output group, at its own volume.
class HFAudioSource final : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(HFAudioSource)
  HFAudioSource() = default;

  Engine::Ref<Engine::AudioClip> clip;
  int priority = 128;
  bool loop = false;
  float pitch = 1.0f;
  float volume = 1.0f;
  std::string outputSoundGroup;

  // Starts the clip from the beginning (stopping what played before);
  // nothing without a clip or a sound component.
  void Play();
  void Stop();
  bool isPlaying() const;

 protected:
  // A copy plays nothing yet.
  HFAudioSource(const HFAudioSource& other)
      : Behaviour(other),
        clip(other.clip),
        priority(other.priority),
        loop(other.loop),
        pitch(other.pitch),
        volume(other.volume),
        outputSoundGroup(other.outputSoundGroup) {}
  void OnDestroy() override;

 private:
  Engine::AudioDevice* LiveDevice() const;
  void UnloadDeviceClip();

  Engine::AudioDevice* device_ = nullptr;
  std::string deviceClipPath_;
  Engine::AudioClipId deviceClip_ = 0;
  Engine::VoiceId voice_ = 0;
};

}  // namespace QZ::Hotfix
