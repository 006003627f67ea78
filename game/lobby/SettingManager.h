#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/timer/Timer.h"
#include "framework/localization/Language.h"
#include "game/startup/RunScopedInstance.h"
#include "runtime/config/QZLoadType.h"

namespace QZ::Main {

// The language settings of the game: the offered languages and their
// display names, and the switch to another language's dictionary.
class SettingManager : public RunScopedInstance<SettingManager> {
 public:
  // The languages the game offers, in this order; the Japanese slot carries
  // Hindi and the Korean slot Urdu.
  static constexpr std::array<Framework::Language, 5> LanguageFitter{
      Framework::Language::English, Framework::Language::Japanese, Framework::Language::Indonesian,
      Framework::Language::Korean, Framework::Language::Arabic};
  static constexpr const char* LanguageKey = "Setting.Language";
  static constexpr const char* SoundMutedKey = "Setting.SoundMuted";
  static constexpr const char* MusicMutedKey = "Setting.MusicMuted";
  static constexpr const char* ShakeKey = "Setting.Shake";
  static constexpr float LoadWaitTimeOut = 10.0f;
  static constexpr float ChangeNoticeDelay = 0.4f;
  static constexpr int DictionaryPriority = 100;

  // Display names by slot.
  const std::map<Framework::Language, std::string> lanauages{
      {Framework::Language::English, "English"},
      {Framework::Language::Japanese, "हिंदी"},
      {Framework::Language::Indonesian, "INDONESIA"},
      {Framework::Language::Korean, "اردو"},
      {Framework::Language::Arabic, "العربية"}};

  // True when the game does not offer the slot.
  static bool IsFilter(Framework::Language language);
  // The slot's display name; its enumeration name when it has none.
  std::string DisplayName(Framework::Language language) const;

  // Switches to the dictionary of the localization component's current
  // language behind the wait overlay. The texts of the old language stay
  // until the new dictionary has been read whole; then they are replaced
  // and, 0.4 s later, open forms hear LanauageChange. A dictionary that
  // cannot be loaded or read leaves the old texts and logs an error.
  void LoadDictionary(const std::string& dictionaryName);
  // "Assets/GameMain/QResources/Localization/<slot>/Dictionaries/<name>.<xml|bytes>".
  static std::string GetDictionaryAsset(const std::string& assetName, QZLoadType loadType);

  void OnLoadDictionarySuccess(const std::string& dictionaryAssetName);
  void OnLoadDictionaryFailure(const std::string& dictionaryAssetName, const std::string& errorMessage);

 protected:
  SettingManager() = default;
  void DoDestroy() override;

 private:
  // Reads the dictionary text into the live texts when it parses whole.
  bool ReplaceStrings(const std::string& dictionaryText) const;

  Engine::Timer noticeTimer_;
  int loadSerial_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace QZ::Main
