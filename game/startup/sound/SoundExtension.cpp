/*
 * Plays sounds by table id and adjusts the mute flag and volume of sound groups. PlaySound
 * resolves an id through the QZSoundInfo table and hands the asset, group and parameters to the
 * sound component. The other methods go through FindGroup, which logs a warning when it has no
 * group to give. Mute and SetVolume change the live group first and then save the value in the
 * settings, while the two getters read only the live group. No state is kept here: the component
 * comes from the caller, tables and settings from GameEntryBase.
 */
#include "game/startup/sound/SoundExtension.h"

#include "framework/datatable/DataTableComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/sound/SoundGroup.h"
#include "game/startup/tables/QZSoundInfo.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/AssetUtility.h"

namespace QZ::Main {

namespace {

constexpr int kMusicType = 1;
constexpr int kSoundType = 2;

}  // namespace

std::optional<int> SoundExtension::PlaySound(Framework::SoundComponent* soundComponent, int soundId) {
  const Framework::DataTableComponent* tables = GameEntryBase::DataTable();
  const auto* table = tables == nullptr ? nullptr : tables->GetDataTable<QZSoundInfo>();
  // A missing table component, table or row all end as a null row, so one test covers them.
  const QZSoundInfo* row = table == nullptr ? nullptr : table->GetDataRow(soundId);
  if (row == nullptr || soundComponent == nullptr) return std::nullopt;
  // Type 1 plays in "Music" and type 2 in "Sound"; a row of type 3 leaves group null and nothing
  // is played.
  const char* group = row->Type == kMusicType ? MusicGroup : row->Type == kSoundType ? SoundGroup : nullptr;
  if (group == nullptr) return std::nullopt;
  Framework::PlaySoundParams params;
  params.Loop = row->Loop;
  params.VolumeInSoundGroup = row->Volume;
  params.Priority = row->Priority;
  return soundComponent->PlaySound(AssetUtility::GetSoundAsset(row->AssetName, "ogg"), group, 0, params);
}

// A null component gives the same warning as an unknown name, since both leave group null.
Framework::SoundGroup* SoundExtension::FindGroup(Framework::SoundComponent* soundComponent,
                                                 const std::string& soundGroupName) {
  if (soundGroupName.empty()) {
    QZDebug::LogWarning("Sound group is invalid.");
    return nullptr;
  }
  Framework::SoundGroup* group = soundComponent == nullptr ? nullptr : soundComponent->GetSoundGroup(soundGroupName);
  if (group == nullptr) QZDebug::LogWarning("Sound group '" + soundGroupName + "' is invalid.");
  return group;
}

// An unknown group returns before the settings are touched, so no key is stored for it. Muting
// "Music" stores true under "Setting.MusicMuted".
void SoundExtension::Mute(Framework::SoundComponent* soundComponent, const std::string& soundGroupName, bool mute) {
  Framework::SoundGroup* group = FindGroup(soundComponent, soundGroupName);
  if (group == nullptr) return;
  group->SetMute(mute);
  // Without a setting component the group is still muted, but nothing is saved.
  if (Framework::SettingComponent* settings = GameEntryBase::Setting()) {
    settings->SetBool("Setting." + soundGroupName + "Muted", mute);
    settings->Save();
  }
}

void SoundExtension::SetVolume(Framework::SoundComponent* soundComponent, const std::string& soundGroupName,
                               float volume) {
  Framework::SoundGroup* group = FindGroup(soundComponent, soundGroupName);
  if (group == nullptr) return;
  group->SetVolume(volume);
  if (Framework::SettingComponent* settings = GameEntryBase::Setting()) {
    // Stores the argument itself, not a value read back from the group.
    settings->SetFloat("Setting." + soundGroupName + "Volume", volume);
    settings->Save();
  }
}

bool SoundExtension::IsMuted(Framework::SoundComponent* soundComponent, const std::string& soundGroupName) {
  const Framework::SoundGroup* group = FindGroup(soundComponent, soundGroupName);
  return group == nullptr || group->Mute();
}

float SoundExtension::GetVolume(Framework::SoundComponent* soundComponent, const std::string& soundGroupName) {
  const Framework::SoundGroup* group = FindGroup(soundComponent, soundGroupName);
  return group == nullptr ? 0.0f : group->Volume();
}

}  // namespace QZ::Main
