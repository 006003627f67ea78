/*
 * Plays clips through SDL_mixer, mapping each voice id to the mixer channel it started on.
 * Channels are reused, so an id is live only while its channel still carries that id and is
 * playing; ChannelOf makes this check for the other methods. When no device opens, calls go to a
 * silent device instead. Master pause is kept apart from each voice's own paused flag, so that
 * resuming everything leaves individually paused voices held.
 */
#include "engine/audio/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/sdl/QuietStderr.h"
#include "engine/core/Debug.h"

namespace Engine {

namespace {

// Adding 0.5 rounds to the nearest step: with a maximum of 128, 0.7 gives 89.6 and becomes 90, not
// 89.
int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

SdlAudioDevice::SdlAudioDevice(const std::string& driver) {
  {
    // Lives only in this block, so the error stream is restored before the warning below is
    // logged.
    const QuietStderr quiet;
    if (!driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    audioStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (audioStarted_) {
      Mix_Init(MIX_INIT_OGG);
      open_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }
  }
  if (!open_) {
    Debug::LogWarning("No sound device could be opened; the game goes on silent");
    return;
  }
  Mix_AllocateChannels(kChannels);
  channels_.resize(kChannels);
}

SdlAudioDevice::~SdlAudioDevice() {
  if (open_) {
    // Order matters: sound stops before its chunks are freed, and the mixer closes before the
    // subsystem beneath it quits.
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : clips_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
  }
  // Tested apart from open_, because the subsystem may have started although no device opened.
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipInfo SdlAudioDevice::LoadClip(const std::string& path) {
  if (!open_) return silent_.LoadClip(path);
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (chunk == nullptr) {
    Debug::LogError("AudioDevice::LoadClip: cannot read sound \"" + path + "\": " + Mix_GetError());
    return {};
  }
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  // Mix_LoadWAV converts the clip to the output format, which may differ from the one asked for,
  // so the length uses the queried values. At 44100 Hz, 2 channels and 16 bits, a second takes
  // 176400 bytes and a 352800-byte chunk lasts 2 seconds.
  const int bytesPerSecond = frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  clips_[++lastClip_] = chunk;
  return {lastClip_, bytesPerSecond > 0 ? static_cast<float>(chunk->alen) / static_cast<float>(bytesPerSecond) : 0.0f};
}

void SdlAudioDevice::UnloadClip(AudioClipId clip) {
  if (!open_) return silent_.UnloadClip(clip);
  const auto it = clips_.find(clip);
  if (it == clips_.end()) return;
  for (int channel = 0; channel < kChannels; ++channel) {
    // A channel still names its last chunk after finishing it, hence the second test.
    if (Mix_GetChunk(channel) == it->second && Mix_Playing(channel)) Mix_HaltChannel(channel);
  }
  Mix_FreeChunk(it->second);
  clips_.erase(it);
}

// Gives -1 for an unknown id, a channel since handed to another voice, or one that has ended.
// SDL_mixer counts a paused channel as playing, so paused voices stay live.
int SdlAudioDevice::ChannelOf(VoiceId voice) const {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return -1;
  const int channel = it->second;
  if (channels_[static_cast<size_t>(channel)].voice != voice || Mix_Playing(channel) == 0) return -1;
  return channel;
}

VoiceId SdlAudioDevice::Play(AudioClipId clip, const PlayOptions& options) {
  if (!open_) return silent_.Play(clip, options);
  const auto it = clips_.find(clip);
  if (it == clips_.end()) {
    Debug::LogError("AudioDevice::Play: unknown clip " + std::to_string(clip));
    return 0;
  }
  // Channel -1 takes a free one; a loop count of -1 repeats without end and 0 plays once. The
  // pitch option is not applied.
  const int channel = Mix_PlayChannel(-1, it->second, options.loop ? -1 : 0);
  if (channel < 0) {
    Debug::LogWarning(std::string("AudioDevice::Play: no free voice: ") + Mix_GetError());
    return 0;
  }
  // A channel's volume outlasts the voice that set it, so each start sets it again.
  Mix_Volume(channel, MixerVolume(options.volume));
  // PauseAll reached only the channels in use at that moment, so a newcomer is held here.
  if (masterPaused_) Mix_Pause(channel);
  // Drops ids that ChannelOf no longer accepts, so the table does not keep growing with finished
  // voices.
  std::erase_if(voices_, [this](const auto& entry) { return ChannelOf(entry.first) < 0; });
  channels_[static_cast<size_t>(channel)] = {++lastVoice_, false};
  voices_[lastVoice_] = channel;
  return lastVoice_;
}

void SdlAudioDevice::Stop(VoiceId voice) {
  if (!open_) return silent_.Stop(voice);
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_HaltChannel(channel);
  voices_.erase(voice);
}

void SdlAudioDevice::Pause(VoiceId voice) {
  if (!open_) return silent_.Pause(voice);
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  channels_[static_cast<size_t>(channel)].paused = true;
  Mix_Pause(channel);
}

void SdlAudioDevice::Resume(VoiceId voice) {
  if (!open_) return silent_.Resume(voice);
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  channels_[static_cast<size_t>(channel)].paused = false;
  // Under a master pause only the flag is cleared; ResumeAll then sets the channel going.
  if (!masterPaused_) Mix_Resume(channel);
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (!open_) return silent_.SetVolume(voice, volume);
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

VoiceState SdlAudioDevice::State(VoiceId voice) {
  if (!open_) return silent_.State(voice);
  const int channel = ChannelOf(voice);
  if (channel < 0) return VoiceState::Stopped;
  return channels_[static_cast<size_t>(channel)].paused ? VoiceState::Paused : VoiceState::Playing;
}

void SdlAudioDevice::StopAll() {
  if (!open_) return silent_.StopAll();
  Mix_HaltChannel(-1);
  voices_.clear();
}

void SdlAudioDevice::PauseAll() {
  if (!open_) return silent_.PauseAll();
  masterPaused_ = true;
  // The voices' own flags stay untouched, so State still reads Playing for them.
  Mix_Pause(-1);
}

void SdlAudioDevice::ResumeAll() {
  if (!open_) return silent_.ResumeAll();
  masterPaused_ = false;
  for (int channel = 0; channel < kChannels; ++channel) {
    if (!channels_[static_cast<size_t>(channel)].paused) Mix_Resume(channel);
  }
}

}  // namespace Engine
