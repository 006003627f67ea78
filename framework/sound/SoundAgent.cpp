/*
 * Runs one voice through a small state machine: Play makes a free agent busy, Pause and Resume
 * move it between playing and paused, and Stop or the clip's end frees it. Calls that take a fade
 * time only start the fade. Update then advances it and carries out the pending pause or stop when
 * it ends. Volume changes go to the device through ApplyVolume, which reads the group's settings
 * afresh.
 */
#include "framework/sound/SoundAgent.h"

#include <algorithm>

#include "framework/sound/SoundGroup.h"

namespace Framework {

Engine::AudioDevice& SoundAgent::Device() const { return group_.Device(); }

// With group volume 0.5, own volume 0.8 and fade 0.5 the result is 0.2.
float SoundAgent::Volume() const {
  if (state_ == State::Free || group_.Mute() || params_.MuteInSoundGroup) return 0.0f;
  return group_.Volume() * params_.VolumeInSoundGroup * fade_;
}

void SoundAgent::SetMuteInSoundGroup(bool mute) {
  params_.MuteInSoundGroup = mute;
  ApplyVolume();
}

void SoundAgent::SetVolumeInSoundGroup(float volume) {
  params_.VolumeInSoundGroup = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void SoundAgent::Play(Engine::AudioClipId clip, const std::string& assetName, int serialId,
                      const PlaySoundParams& params, uint64_t playOrder) {
  // Cuts off whatever the agent was still playing, so a replaced sound ends without a fade.
  Reset();
  params_ = params;
  params_.VolumeInSoundGroup = std::clamp(params.VolumeInSoundGroup, 0.0f, 1.0f);
  assetName_ = assetName;
  serialId_ = serialId;
  playOrder_ = playOrder;
  // Must be set before Volume() is read below, because a free agent reports 0.
  state_ = State::Playing;
  fade_ = 1.0f;
  if (params_.FadeInSeconds > 0.0f) StartFade(0.0f, 1.0f, params_.FadeInSeconds);
  voice_ = Device().Play(clip, Engine::PlayOptions{Volume(), params_.Loop, params_.Pitch});
}

void SoundAgent::Stop(float fadeOutSeconds) {
  if (state_ == State::Free) return;
  // Cleared even when a fade follows: the sound can no longer be found by its id, and SelectAgent
  // sees the agent as stopping.
  serialId_ = 0;
  // A paused sound has nothing to fade, so it is freed at once.
  if (fadeOutSeconds > 0.0f && state_ != State::Paused) {
    state_ = State::FadingToStop;
    StartFade(fade_, 0.0f, fadeOutSeconds);
  } else {
    Reset();
  }
}

void SoundAgent::Pause(float fadeOutSeconds) {
  if (state_ != State::Playing) return;
  if (fadeOutSeconds > 0.0f) {
    state_ = State::FadingToPause;
    StartFade(fade_, 0.0f, fadeOutSeconds);
  } else {
    state_ = State::Paused;
    Device().Pause(voice_);
  }
}

void SoundAgent::Resume(float fadeInSeconds) {
  if (state_ != State::Paused && state_ != State::FadingToPause) return;
  const bool wasPaused = state_ == State::Paused;
  if (wasPaused) Device().Resume(voice_);
  state_ = State::Playing;
  if (fadeInSeconds > 0.0f) {
    // A pause caught halfway, say at 0.4, rises from 0.4 instead of dropping to silence first.
    StartFade(wasPaused ? 0.0f : fade_, 1.0f, fadeInSeconds);
  } else {
    fadeSeconds_ = 0.0f;
    fade_ = 1.0f;
  }
  ApplyVolume();
}

void SoundAgent::Reset() {
  if (voice_ != 0) Device().Stop(voice_);
  voice_ = 0;
  serialId_ = 0;
  state_ = State::Free;
  assetName_.clear();
  params_ = {};
  fade_ = 1.0f;
  fadeSeconds_ = 0.0f;
}

void SoundAgent::ApplyVolume() {
  if (voice_ != 0) Device().SetVolume(voice_, Volume());
}

void SoundAgent::StartFade(float from, float to, float seconds) {
  fadeFrom_ = from;
  fadeTo_ = to;
  fadeSeconds_ = seconds;
  fadeElapsed_ = 0.0f;
  fade_ = from;
}

void SoundAgent::Update(float realElapseSeconds) {
  if (state_ == State::Free) return;
  if (!IsBusy()) {  // the clip came to its end
    Reset();
    return;
  }
  // A fade length of 0 means no fade is running.
  if (fadeSeconds_ <= 0.0f || state_ == State::Paused) return;

  fadeElapsed_ += realElapseSeconds;
  if (fadeElapsed_ < fadeSeconds_) {
    // Fading from 1 to 0 over 2 seconds gives 0.75 after 0.5 seconds.
    fade_ = fadeFrom_ + (fadeTo_ - fadeFrom_) * (fadeElapsed_ / fadeSeconds_);
    ApplyVolume();
    return;
  }
  // The fade is over: land exactly on its end and do what it was for.
  fade_ = fadeTo_;
  fadeSeconds_ = 0.0f;
  if (state_ == State::FadingToStop) {
    Reset();
  } else if (state_ == State::FadingToPause) {
    state_ = State::Paused;
    Device().Pause(voice_);
    ApplyVolume();
  } else {
    ApplyVolume();
  }
}

}  // namespace Framework
