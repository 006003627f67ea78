/*
 * Plays the layer's music and sounds by table id: a row gives the asset, and the sound component
 * or an HFAudioSource plays it. The state is static and shared by all callers: the current music's
 * id and serial, a row index, loaded clips and the sound groups. One music track is tracked at a
 * time, so PlayMusic stops the last one first. The sound table has to be loaded before the first
 * look-up, and Reset drops the borrowed row and group pointers.
 */
#include "hotfix/sound/HFSoundExtension.h"

#include "engine/assets/AudioClip.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/sound/PlaySoundParams.h"
#include "framework/sound/SoundComponent.h"
#include "framework/sound/SoundGroup.h"
#include "game/startup/sound/SoundExtension.h"
#include "hotfix/datarow/HFRows.h"
#include "hotfix/entry/HFGameEntry.h"
#include "hotfix/sound/HFAudioSource.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/AssetUtility.h"

namespace QZ::Hotfix {

namespace {
// Values of a sound row's Type, by which PlaySound picks the music or the sound path.
constexpr int kMusicType = 1;
constexpr int kSoundType = 2;

std::string SoundAsset(const HFSoundInfo& row) { return AssetUtility::GetSoundAsset(row.AssetName, "ogg"); }
}  // namespace

const HFSoundInfo* HFSoundExtension::GetSoundInfoById(int soundId) {
  // Builds the index once, on first use, and keeps it until Reset. It holds pointers to the
  // table's own rows, so they are valid only as long as those rows. With a repeated id the later
  // row wins.
  if (!dicSoundInfo) {
    dicSoundInfo.emplace();
    if (const auto* table = HFGameEntry::DataTable().GetDataTable<HFSoundInfo>()) {
      for (const HFSoundInfo* row : table->GetAllDataRows()) (*dicSoundInfo)[row->Id()] = row;
    }
  }
  const auto found = dicSoundInfo->find(soundId);
  return found == dicSoundInfo->end() ? nullptr : found->second;
}

std::optional<int> HFSoundExtension::PlayMusic(Framework::SoundComponent& soundComponent, int soundId,
                                               std::any userData) {
  // The mute setting is tested before StopMusic, so a muted request leaves the current track and
  // its ids as they are.
  if (HFGameEntry::Setting().GetBool(MutedKey(MusicGroupName), false)) return std::nullopt;
  StopMusic(soundComponent);
  // Stored after StopMusic, which sets the id to 0 when a track was tracked. It is also kept when
  // the row turns out to be missing, so RestPlayMusic asks for the same id again.
  sMusicInfoId = soundId;
  const HFSoundInfo* row = GetSoundInfoById(soundId);
  if (!row) {
    QZDebug::LogWarning("Can not load music '" + std::to_string(soundId) + "' from data table.");
    return std::nullopt;
  }
  Framework::PlaySoundParams params;
  params.SpatialBlend = 0.0f;
  params.Priority = 64;
  params.Loop = true;
  params.VolumeInSoundGroup = 1.0f;
  params.FadeInSeconds = FadeVolumeDuration;
  // The serial is the handle by which StopMusic, PauseMusic and ResumeSound find this track later.
  sMusicSerialId = soundComponent.PlaySound(SoundAsset(*row), MusicGroupName, 20, params, std::move(userData));
  return sMusicSerialId;
}

std::optional<int> HFSoundExtension::RestPlayMusic(Framework::SoundComponent& soundComponent, std::any userData) {
  // The id is passed by value, so StopMusic clearing sMusicInfoId inside PlayMusic doesn't change
  // the request. With id 7, the static goes 7, 0, 7.
  return PlayMusic(soundComponent, sMusicInfoId, std::move(userData));
}

void HFSoundExtension::StopMusic(Framework::SoundComponent& soundComponent) {
  // Without a serial nothing is tracked, and the remembered id is left alone as well.
  if (!sMusicSerialId) return;
  // The second argument is a fade of 0 seconds: the old track ends at once and doesn't overlap the
  // next.
  soundComponent.StopSound(*sMusicSerialId, 0.0f);
  sMusicInfoId = 0;
  sMusicSerialId.reset();
}

bool HFSoundExtension::StopSound(Framework::SoundComponent& soundComponent, std::optional<int>& serialId) {
  if (!serialId) return false;
  const bool stopped = soundComponent.StopSound(*serialId);
  // Clears the caller's variable whatever the result, so a second call with it returns false
  // without reaching the component.
  serialId.reset();
  return stopped;
}

// Lets the table decide how an id is played: Type 2 uses the row's own loop flag in the sound
// group, Type 1 becomes the current music. A missing row or another Type gives nullopt without a
// log line.
std::optional<int> HFSoundExtension::PlaySound(Framework::SoundComponent& soundComponent, int soundId) {
  const HFSoundInfo* row = GetSoundInfoById(soundId);
  if (!row) return std::nullopt;
  if (row->Type == kSoundType) return PlaySoundById(soundComponent, soundId, row->Loop, SoundGroupName);
  if (row->Type == kMusicType) return PlayMusic(soundComponent, soundId);
  return std::nullopt;
}

std::optional<int> HFSoundExtension::PlaySoundById(Framework::SoundComponent& soundComponent, int soundId,
                                                   bool isLoop, const std::string& groupName, std::any userData) {
  // Read from the settings under the group's own key, so muting one group doesn't block sounds in
  // another. Nullopt can therefore mean a muted group as well as a missing row.
  if (HFGameEntry::Setting().GetBool(MutedKey(groupName), false)) return std::nullopt;
  const HFSoundInfo* row = GetSoundInfoById(soundId);
  if (!row) {
    QZDebug::LogWarning("Can not load UI sound '" + std::to_string(soundId) + "' from data table.");
    return std::nullopt;
  }
  Framework::PlaySoundParams params;
  params.Loop = isLoop;
  params.SpatialBlend = 0.0f;
  params.VolumeInSoundGroup = row->Volume;
  return soundComponent.PlaySound(SoundAsset(*row), groupName, 30, params, std::move(userData));
}

// Puts the sound on a given audio source instead of the component. A cached clip is set within
// this call; otherwise the source gets it when the load succeeds. With isPlay false the source is
// only prepared.
void HFSoundExtension::PlaySoundById(Framework::SoundComponent& soundComponent, int soundId,
                                     HFAudioSource* audioSource, bool isPlay, bool isLoop, std::any userData) {
  const HFSoundInfo* row = GetSoundInfoById(soundId);
  if (!row) {
    QZDebug::LogWarning("Can not load UI sound '" + std::to_string(soundId) + "' from data table.");
  } else if (audioSource) {
    Framework::PlaySoundParams params;
    params.Loop = isLoop;
    params.SpatialBlend = 0.0f;
    params.VolumeInSoundGroup = row->Volume;
    const std::string assetName = row->AssetName;
    // The cache is keyed by asset name, so rows that share an asset share the clip. An entry
    // holding a null reference counts as not loaded.
    if (const auto cached = ClipDictionary.find(assetName); cached != ClipDictionary.end() && cached->second) {
      SetAudioClip(audioSource, cached->second.get(), params, isPlay);
    } else if (Framework::ResourceComponent* resource = GameEntryBase::Resource()) {
      // The source may be gone by the time the clip arrives.
      const Engine::Ref<HFAudioSource> source(audioSource);
      Framework::LoadAssetCallbacks callbacks;
      // Everything is captured by value because the callback can run after this call has returned.
      callbacks.LoadAssetSuccessCallback = [source, assetName, params, isPlay](const std::string& loaded,
                                                                             Engine::Object* asset, float,
                                                                             const std::any& loadData) {
        auto* clip = dynamic_cast<Engine::AudioClip*>(asset);
        try {
          Engine::Ref<Engine::AudioClip>& kept = ClipDictionary[assetName];
          // Two requests for one asset may both start a load before either ends. The first clip to
          // arrive stays in the cache and the second request uses it too.
          if (!kept) kept = clip;  // a clip that arrived meanwhile is kept and used
          // Reached when the cast above gave null and nothing was cached. The throw leads to the
          // catch below, so this failure is logged like the others and doesn't leave the callback.
          if (!kept) throw std::runtime_error("the asset is not an audio clip");
          // The clip stays cached even if the source is gone, ready for the next request.
          if (source) SetAudioClip(source.get(), kept.get(), params, isPlay);
        } catch (const std::exception& e) {
          // Serves the log text only: user data that is empty or isn't a clip pointer is printed
          // as "null".
          const auto* userClip = std::any_cast<Engine::AudioClip*>(&loadData);
          QZDebug::LogError(std::string("data:") + (loadData.has_value() ? loadData.type().name() : "null") +
                            "\ndata as AudioClip:" + (userClip && *userClip ? (*userClip)->name() : "null") +
                            "\nasset:" + loaded + "\n PlaySoundByIdError = " + e.what());
        }
      };
      callbacks.LoadAssetFailureCallback = [assetName](const std::string& loaded, Framework::LoadResourceStatus,
                                                       const std::string& errorMessage, const std::any&) {
        QZDebug::LogError("Can not load  '" + assetName + "' from '" + loaded + "' with error message '" +
                          errorMessage + "'.");
      };
      resource->LoadAsset(SoundAsset(*row), callbacks, std::move(userData));
    }
  }
  if (audioSource) audioSource->outputSoundGroup = soundComponent.HasSoundGroup(SoundGroupName) ? SoundGroupName : "";
}

void HFSoundExtension::SetAudioClip(HFAudioSource* audioSource, Engine::AudioClip* clip,
                                    const Framework::PlaySoundParams& params, bool isPlay) {
  if (!audioSource) return;
  audioSource->clip = clip;
  // Shifts the parameter so that 0 becomes 128, the default of HFAudioSource; 64 would give 192.
  audioSource->priority = params.Priority + 128;
  audioSource->loop = params.Loop;
  audioSource->pitch = params.Pitch;
  audioSource->volume = params.VolumeInSoundGroup;
  // Comes last, because Play reads the clip, loop, pitch and volume set above.
  if (isPlay) audioSource->Play();
}

std::optional<int> HFSoundExtension::PlayUISound(Framework::SoundComponent& soundComponent, int soundId, bool isLoop,
                                                 std::any userData) {
  return PlaySoundById(soundComponent, soundId, isLoop, UISoundGroupName, std::move(userData));
}

// Takes an asset name instead of a table id, so pitch, volume and loop come from the caller.
// Unlike PlaySoundById, it doesn't read the mute setting here.
int HFSoundExtension::PlaySpecialSound(Framework::SoundComponent& soundComponent, const std::string& assetName,
                                       float pitch, float volume, bool isLoop) {
  Framework::PlaySoundParams params;
  params.Priority = 0;
  params.VolumeInSoundGroup = volume;
  params.Pitch = pitch;
  params.Loop = isLoop;
  params.SpatialBlend = 0.0f;
  return soundComponent.PlaySound(AssetUtility::GetSoundAsset(assetName, "ogg"), SoundGroupName, 30, params);
}

void HFSoundExtension::PauseMusic(Framework::SoundComponent& soundComponent) {
  if (sMusicSerialId) soundComponent.PauseSound(*sMusicSerialId);
  // The group list is fetched once and kept for ResumeSound. The pointers belong to the sound
  // component, so Reset has to run before that component goes away.
  if (sGroups.empty()) sGroups = soundComponent.GetAllSoundGroups();
  for (Framework::SoundGroup* group : sGroups) group->SetVolume(0.0f);
}

void HFSoundExtension::ResumeSound(Framework::SoundComponent& soundComponent) {
  // Sets the groups remembered by PauseMusic to 1.0; with no earlier pause the list is empty and
  // no volume changes.
  for (Framework::SoundGroup* group : sGroups) group->SetVolume(1.0f);
  // Starts the track anew through PlayMusic, with its stop and fade-in, instead of continuing the
  // paused one. If music is muted in the settings, PlayMusic returns before doing so.
  if (sMusicSerialId) PlayMusic(soundComponent, sMusicInfoId);
}

bool HFSoundExtension::IsMuted(Framework::SoundComponent& soundComponent, const std::string& groupName) {
  // Mute and volume calls go on to the main layer's extension, so both layers act on the same
  // groups.
  return Main::SoundExtension::IsMuted(&soundComponent, groupName);
}

void HFSoundExtension::Mute(Framework::SoundComponent& soundComponent, const std::string& groupName, bool mute) {
  Main::SoundExtension::Mute(&soundComponent, groupName, mute);
}

float HFSoundExtension::GetVolume(Framework::SoundComponent& soundComponent, const std::string& groupName) {
  return Main::SoundExtension::GetVolume(&soundComponent, groupName);
}

void HFSoundExtension::SetVolume(Framework::SoundComponent& soundComponent, const std::string& groupName,
                                 float volume) {
  Main::SoundExtension::SetVolume(&soundComponent, groupName, volume);
}

// Forgets the state without stopping any sound; call StopMusic first if the track should end,
// since its serial is lost here. The next look-up builds the row index again from the current
// table.
void HFSoundExtension::Reset() {
  sMusicSerialId.reset();
  sMusicInfoId = 0;
  sGroups.clear();
  dicSoundInfo.reset();
}

}  // namespace QZ::Hotfix
