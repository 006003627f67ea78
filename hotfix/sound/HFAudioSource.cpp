/*
 * Plays one clip on the sound component's device and keeps the ids of the loaded clip and the
 * running voice. Both ids are valid only on the device that issued them, so their use goes through
 * LiveDevice.
 */
#include "hotfix/sound/HFAudioSource.h"

#include "engine/assets/AudioClip.h"
#include "framework/sound/SoundComponent.h"
#include "framework/sound/SoundGroup.h"
#include "runtime/config/GameEntryBase.h"

namespace QZ::Hotfix {

// The device the clip was loaded on, while the sound component still plays
// on it (a replaced device is gone, with its clips and voices).
Engine::AudioDevice* HFAudioSource::LiveDevice() const {
  // Compares device_ without dereferencing it, because the object it points to may be gone.
  const Framework::SoundComponent* sound = GameEntryBase::Sound();
  return sound && device_ == &sound->AudioDevice() ? device_ : nullptr;
}

void HFAudioSource::Play() {
  Framework::SoundComponent* sound = GameEntryBase::Sound();
  if (!clip || !sound) return;
  // Stops the old voice before its clip can be unloaded below.
  Stop();
  Engine::AudioDevice& device = sound->AudioDevice();
  // Reloads only for a new device or another file; replaying the same clip reuses its id.
  if (&device != LiveDevice() || clip->filePath() != deviceClipPath_) {
    UnloadDeviceClip();
    device_ = &device;
    deviceClipPath_ = clip->filePath();
    deviceClip_ = device.LoadClip(deviceClipPath_).id;
  }
  if (deviceClip_ == 0) return;
  float heard = volume;
  if (const Framework::SoundGroup* group = sound->GetSoundGroup(outputSoundGroup)) {
    // A volume of 0.8 in a group at 0.5 is heard at 0.4.
    heard = group->Mute() ? 0.0f : heard * group->Volume();
  }
  voice_ = device.Play(deviceClip_, Engine::PlayOptions{heard, loop, pitch});
}

void HFAudioSource::Stop() {
  if (Engine::AudioDevice* device = LiveDevice(); device && voice_ != 0) device->Stop(voice_);
  voice_ = 0;
}

bool HFAudioSource::isPlaying() const {
  Engine::AudioDevice* device = LiveDevice();
  return device && voice_ != 0 && device->IsPlaying(voice_);
}

void HFAudioSource::UnloadDeviceClip() {
  if (Engine::AudioDevice* device = LiveDevice(); device && deviceClip_ != 0) device->UnloadClip(deviceClip_);
  // Forgotten even without a live device, since the id means nothing on another one.
  deviceClip_ = 0;
  deviceClipPath_.clear();
}

void HFAudioSource::OnDestroy() {
  Stop();
  UnloadDeviceClip();
}

}  // namespace QZ::Hotfix
