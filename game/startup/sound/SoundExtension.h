#pragma once

#include <optional>
#include <string>

namespace Framework {
class SoundComponent;
class SoundGroup;
}  // namespace Framework

namespace QZ::Main {

// Sounds by SoundInfo id, in the group "Music" (type 1) or "Sound" (type
// 2), and the groups' mute flag and volume, stored in the settings as
// "Setting.<group>Muted" and "Setting.<group>Volume".
class SoundExtension {
 public:
  static constexpr const char* MusicGroup = "Music";
  static constexpr const char* SoundGroup = "Sound";

  // The serial id of the sound; none for an id without a row or a row of
  // another type.
  static std::optional<int> PlaySound(Framework::SoundComponent* soundComponent, int soundId);

  static void Mute(Framework::SoundComponent* soundComponent, const std::string& soundGroupName, bool mute);
  static void SetVolume(Framework::SoundComponent* soundComponent, const std::string& soundGroupName, float volume);
  // An unknown group reads as muted.
  static bool IsMuted(Framework::SoundComponent* soundComponent, const std::string& soundGroupName);
  // An unknown group reads as volume 0.
  static float GetVolume(Framework::SoundComponent* soundComponent, const std::string& soundGroupName);

 private:
  // The group, or null after the warning for an empty or unknown name.
  static Framework::SoundGroup* FindGroup(Framework::SoundComponent* soundComponent, const std::string& soundGroupName);
};

}  // namespace QZ::Main
