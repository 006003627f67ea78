#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/base/FrameworkComponent.h"
#include "framework/localization/Language.h"
#include "framework/localization/LocalizationHelperBase.h"
#include "framework/utility/FormatException.h"
#include "framework/utility/TextFormat.h"

namespace Framework {

// The texts of the current language, by key ("raw strings"), filled from
// dictionary files through a pluggable parse helper (XML by default).
// Changing the language does not reload anything: the caller removes the
// strings and reads the new language's dictionary.
class LocalizationComponent : public FrameworkComponent {
 public:
  LocalizationComponent();

  // Starts as the system language, or English when the game has no
  // dictionary slot for it. Throws FrameworkException for Unspecified.
  Language language() const { return language_; }
  void SetLanguage(Language language);
  // The device's language as far as this enumeration has it; Unspecified otherwise.
  static Language systemLanguage();
  // The language chosen for the editor resource mode; Unspecified when none is.
  Language editorLanguage() const { return editorLanguage_; }
  void SetEditorLanguage(Language language) { editorLanguage_ = language; }

  // Throws FrameworkException for a null helper.
  void SetLocalizationHelper(std::unique_ptr<LocalizationHelperBase> helper);

  // --- dictionaries
  // Loads the asset through the resource component and hands it to the
  // helper: a name ending in ".bytes" as bytes, any other as text. Ends, on
  // a later frame, with LoadDictionarySuccessEventArgs or
  // LoadDictionaryFailureEventArgs on the event hub.
  void ReadData(const std::string& dictionaryAssetName, int priority = 0, std::any userData = {});
  // Hands a dictionary to the helper at once.
  bool ParseData(std::string_view dictionaryString, const std::any& userData = {});
  bool ParseData(std::span<const uint8_t> dictionaryBytes, const std::any& userData = {});

  // --- raw strings
  int DictionaryCount() const { return static_cast<int>(strings_.size()); }
  bool HasRawString(const std::string& key) const { return strings_.contains(key); }
  // Refuses (false, with a warning) an empty key or one already present.
  bool AddRawString(const std::string& key, std::string value);
  bool RemoveRawString(const std::string& key) { return strings_.erase(key) > 0; }
  void RemoveAllRawStrings() { strings_.clear(); }

  // The text of the key; "<NoKey>" followed by the key when it is missing.
  std::string GetString(const std::string& key) const;
  // The text of the key used as a composite format ("{0} of {1}"). A text
  // that does not fit the arguments gives "<Error>key,text" with a warning.
  template <typename... Args>
  std::string GetString(const std::string& key, const Args&... args) const {
    const auto it = strings_.find(key);
    if (it == strings_.end()) return NoKeyText(key);
    try {
      return TextFormat::Format(it->second, args...);
    } catch (const FormatException& e) {
      return FormatErrorText(key, it->second, e);
    }
  }

  void Shutdown() override;

 private:
  static std::string NoKeyText(const std::string& key) { return "<NoKey>" + key; }
  static std::string FormatErrorText(const std::string& key, const std::string& value, const FormatException& e);
  // Fires the read's success event, or its failure event after logging the error.
  void ReportRead(const std::string& assetName, const std::optional<std::string>& error, const std::any& userData) const;

  Language language_;
  Language editorLanguage_ = Language::Unspecified;
  std::unique_ptr<LocalizationHelperBase> helper_;
  std::unordered_map<std::string, std::string> strings_;
  std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);
};

}  // namespace Framework
