/*
 * Compares device addresses, so SetAudioDevice is called only when the component holds a different
 * one.
 */
#include "app/AudioHookup.h"

#include "framework/base/FrameworkEntry.h"
#include "framework/sound/SoundComponent.h"

namespace App {

void AudioHookup::Update() {
  // A headless run has no device to hand over.
  if (!device_) return;
  auto* sound = Framework::FrameworkEntry::GetComponent<Framework::SoundComponent>();
  if (sound != nullptr && &sound->AudioDevice() != device_.get()) sound->SetAudioDevice(device_);
}

}  // namespace App
