/*
 * Simulates playback by bookkeeping: each voice stores the clip seconds played and the clock time
 * up to which they are counted. Nothing runs in the background; methods that go through Find bring
 * the voice up to date first and only then read or change it. Time has to be settled before a
 * pause flag changes, since the flag decides whether the elapsed span counts.
 */
#include "engine/audio/HeadlessAudioDevice.h"

#include <algorithm>

#include "engine/audio/AudioFileInfo.h"
#include "engine/core/Debug.h"
#include "engine/time/Loop.h"

namespace Engine {

HeadlessAudioDevice::HeadlessAudioDevice(Clock clock) : clock_(std::move(clock)) {
  if (!clock_) clock_ = [] { return Loop::timeSource().RealtimeSinceStartup(); };
}

AudioClipInfo HeadlessAudioDevice::LoadClip(const std::string& path) {
  const std::optional<double> length = ReadAudioLength(path);
  if (!length) {
    Debug::LogError("AudioDevice::LoadClip: cannot read sound \"" + path + "\"");
    return {};
  }
  clips_[++lastClip_] = *length;
  return {lastClip_, static_cast<float>(*length)};
}

void HeadlessAudioDevice::UnloadClip(AudioClipId clip) {
  if (clips_.erase(clip) == 0) return;
  for (auto& [id, voice] : voices_) {
    // Refresh relies on this: it looks up the clip's length for voices not yet stopped, and at()
    // would throw for an erased clip.
    if (voice.clip == clip) voice.stopped = true;
  }
}

VoiceId HeadlessAudioDevice::Play(AudioClipId clip, const PlayOptions& options) {
  if (clips_.count(clip) == 0) {
    Debug::LogError("AudioDevice::Play: unknown clip " + std::to_string(clip));
    return 0;
  }
  // Finished voices are dropped here so that the table does not grow for ever.
  const double now = clock_();
  for (auto it = voices_.begin(); it != voices_.end();) {
    // An id dropped here still reads Stopped, since State treats an unknown voice that way.
    it = Refresh(it->second, now).stopped ? voices_.erase(it) : std::next(it);
  }
  Voice voice;
  voice.clip = clip;
  voice.options = options;
  voice.options.volume = std::clamp(options.volume, 0.0f, 1.0f);
  voice.options.pitch = options.pitch > 0.0f ? options.pitch : 1.0f;
  // Under a master pause the wait does not count; ResumeAll moves this start to its own time.
  voice.runningSince = now;
  voices_[++lastVoice_] = voice;
  return lastVoice_;
}

void HeadlessAudioDevice::Settle(Voice& v, double now) const {
  if (Running(v)) v.played += (now - v.runningSince) * v.options.pitch;
  v.runningSince = now;
}

HeadlessAudioDevice::Voice& HeadlessAudioDevice::Refresh(Voice& v, double now) const {
  Settle(v, now);
  if (!v.stopped && !v.options.loop && v.played >= clips_.at(v.clip)) v.stopped = true;
  return v;
}

HeadlessAudioDevice::Voice* HeadlessAudioDevice::Find(VoiceId voice) {
  const auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &Refresh(it->second, clock_());
}

void HeadlessAudioDevice::Stop(VoiceId voice) {
  if (Voice* v = Find(voice)) v->stopped = true;
}

void HeadlessAudioDevice::Pause(VoiceId voice) {
  if (Voice* v = Find(voice)) v->paused = true;
}

void HeadlessAudioDevice::Resume(VoiceId voice) {
  if (Voice* v = Find(voice)) v->paused = false;
}

void HeadlessAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (Voice* v = Find(voice)) v->options.volume = std::clamp(volume, 0.0f, 1.0f);
}

VoiceState HeadlessAudioDevice::State(VoiceId voice) {
  const Voice* v = Find(voice);
  if (v == nullptr || v->stopped) return VoiceState::Stopped;
  // Only the voice's own flag is consulted, so a voice held by PauseAll still reads Playing.
  return v->paused ? VoiceState::Paused : VoiceState::Playing;
}

void HeadlessAudioDevice::StopAll() {
  for (auto& [id, voice] : voices_) voice.stopped = true;
}

void HeadlessAudioDevice::PauseAll() {
  if (masterPaused_) return;
  const double now = clock_();
  // Has to precede the flag: once masterPaused_ is set, Running is false and the span up to now
  // would be lost.
  for (auto& [id, voice] : voices_) Settle(voice, now);
  masterPaused_ = true;
}

void HeadlessAudioDevice::ResumeAll() {
  // Without this return, a call when nothing is held would overwrite runningSince and lose time
  // not yet counted.
  if (!masterPaused_) return;
  const double now = clock_();
  masterPaused_ = false;
  for (auto& [id, voice] : voices_) voice.runningSince = now;
}

double HeadlessAudioDevice::PlayedSeconds(VoiceId voice) {
  const Voice* v = Find(voice);
  return v ? v->played : 0.0;
}

// Reads the table without refreshing, so a stopped voice keeps reporting its volume until Play
// drops it.
float HeadlessAudioDevice::Volume(VoiceId voice) const {
  const auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.options.volume;
}

bool HeadlessAudioDevice::IsLooping(VoiceId voice) const {
  const auto it = voices_.find(voice);
  return it != voices_.end() && it->second.options.loop;
}

}  // namespace Engine
