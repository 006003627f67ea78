#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {
class AudioClip;
}

namespace Framework {
class SoundComponent;
class SoundGroup;
struct PlaySoundParams;
}  // namespace Framework

namespace QZ::Hotfix {

class HFAudioSource;
class HFSoundInfo;

// The layer's sounds by HFSoundInfo id on the main layer's sound component:
// one music at a time in "Music", sounds in "Sound" and "UISound", each
// group muted by the setting "Setting.<group>Muted".
class HFSoundExtension {
 public:
  static constexpr float FadeVolumeDuration = 1.0f;
  static constexpr const char* SoundGroupMuted = "Setting.{0}Muted";
  static constexpr const char* SoundGroupVolume = "Setting.{0}Volume";
  static constexpr const char* SoundGroupName = "Sound";
  static constexpr const char* MusicGroupName = "Music";
  static constexpr const char* UISoundGroupName = "UISound";

  // The row of the id; the rows are gathered on the first call.
  static const HFSoundInfo* GetSoundInfoById(int soundId);

  // Stops the current music and plays the id's row as music; none while
  // music is muted (the current music then plays on) or without a row.
  static std::optional<int> PlayMusic(Framework::SoundComponent& soundComponent, int soundId, std::any userData = {});
  static std::optional<int> RestPlayMusic(Framework::SoundComponent& soundComponent, std::any userData = {});
  static bool IsPlayingMusic() { return sMusicSerialId.has_value(); }
  static void StopMusic(Framework::SoundComponent& soundComponent);
  // Stops the sound and clears the id; false when no id was held.
  static bool StopSound(Framework::SoundComponent& soundComponent, std::optional<int>& serialId);

  // Type 2 plays as a sound in "Sound", type 1 as music; other types nothing.
  static std::optional<int> PlaySound(Framework::SoundComponent& soundComponent, int soundId);
  static std::optional<int> PlaySoundById(Framework::SoundComponent& soundComponent, int soundId, bool isLoop,
                                          const std::string& groupName, std::any userData = {});
  static std::optional<int> PlayUISound(Framework::SoundComponent& soundComponent, int soundId, bool isLoop = false,
                                        std::any userData = {});
  static int PlaySpecialSound(Framework::SoundComponent& soundComponent, const std::string& assetName, float pitch,
                              float volume, bool isLoop);

  // The row's clip on the given source, through ClipDictionary (the clip is
  // loaded once per asset and kept): set and, with isPlay, started. The
  // source's output goes to the group "Sound" (none when there is no such
  // group). Warns without a row.
  static void PlaySoundById(Framework::SoundComponent& soundComponent, int soundId, HFAudioSource* audioSource,
                            bool isPlay, bool isLoop, std::any userData = {});
  // Sets the source's clip, priority (the play priority + 128), loop, pitch
  // and volume (the volume in group); starts it with isPlay.
  static void SetAudioClip(HFAudioSource* audioSource, Engine::AudioClip* clip, const Framework::PlaySoundParams& params,
                           bool isPlay);

  // Loaded clips by sound asset name; it only grows.
  static inline std::map<std::string, Engine::Ref<Engine::AudioClip>> ClipDictionary;

  // Pausing silences every group (and pauses the music); resuming brings the
  // groups back to full volume and plays the held music again.
  static void PauseMusic(Framework::SoundComponent& soundComponent);
  static void ResumeSound(Framework::SoundComponent& soundComponent);

  static bool IsMuted(Framework::SoundComponent& soundComponent, const std::string& groupName);
  static void Mute(Framework::SoundComponent& soundComponent, const std::string& groupName, bool mute);
  static float GetVolume(Framework::SoundComponent& soundComponent, const std::string& groupName);
  static void SetVolume(Framework::SoundComponent& soundComponent, const std::string& groupName, float volume);

  // Forgets the music, the row cache and the paused groups (a new run of the layer).
  static void Reset();

 private:
  static std::string MutedKey(const std::string& groupName) { return "Setting." + groupName + "Muted"; }

  static inline std::optional<int> sMusicSerialId;
  static inline int sMusicInfoId = 0;
  static inline std::vector<Framework::SoundGroup*> sGroups;
  static inline std::optional<std::map<int, const HFSoundInfo*>> dicSoundInfo;
};

}  // namespace QZ::Hotfix
