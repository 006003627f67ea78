/*
 * Holds the texts of the current language by key and fills them from dictionary assets. ReadData
 * starts a load whose callback passes the asset to ParseData; that forwards to the current helper
 * along with this component, so the helper can store strings through AddRawString. ReportRead then
 * turns the outcome into a success or failure event. Loads may finish after Shutdown, so their
 * callbacks hold a weak reference to lifeToken_ and drop their result once that token is gone.
 */
#include "framework/localization/LocalizationComponent.h"

#include <utility>

#include "engine/assets/TextAsset.h"
#include "engine/platform/Locale.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/base/FrameworkException.h"
#include "framework/base/Log.h"
#include "framework/localization/DefaultLocalizationHelper.h"
#include "framework/localization/LoadDictionaryFailureEventArgs.h"
#include "framework/localization/LoadDictionarySuccessEventArgs.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/event/FireEvent.h"

namespace Framework {

// A default helper is installed here and SetLocalizationHelper refuses null, so ParseData can use
// helper_ without a check.
LocalizationComponent::LocalizationComponent()
    : language_(systemLanguage() == Language::Unspecified ? Language::English : systemLanguage()),
      helper_(std::make_unique<DefaultLocalizationHelper>()) {}

void LocalizationComponent::SetLanguage(Language language) {
  if (language == Language::Unspecified) throw FrameworkException("Language is invalid.");
  language_ = language;
}

// A device language outside these cases gives Unspecified, which the constructor replaces with
// English, so language_ never starts as Unspecified.
Language LocalizationComponent::systemLanguage() {
  using Engine::SystemLanguage;
  switch (Engine::Locale::systemLanguage()) {
    case SystemLanguage::Arabic: return Language::Arabic;
    case SystemLanguage::ChineseSimplified: return Language::ChineseSimplified;
    case SystemLanguage::ChineseTraditional: return Language::ChineseTraditional;
    case SystemLanguage::English: return Language::English;
    case SystemLanguage::Indonesian: return Language::Indonesian;
    case SystemLanguage::Japanese: return Language::Japanese;
    case SystemLanguage::Korean: return Language::Korean;
    default: return Language::Unspecified;
  }
}

void LocalizationComponent::SetLocalizationHelper(std::unique_ptr<LocalizationHelperBase> helper) {
  if (!helper) throw FrameworkException("Localization helper is invalid.");
  helper_ = std::move(helper);
}

void LocalizationComponent::ReadData(const std::string& dictionaryAssetName, int priority, std::any userData) {
  auto* resource = FrameworkEntry::GetComponent<ResourceComponent>();
  if (!resource) {
    ReportRead(dictionaryAssetName, "Resource component is missing.", userData);
    return;
  }
  // Expires when Shutdown replaces the token or the component is destroyed. The callbacks must
  // test it before they touch any member through this.
  const std::weak_ptr<int> alive = lifeToken_;
  LoadAssetCallbacks callbacks;
  callbacks.LoadAssetSuccessCallback = [this, alive, resource](const std::string& assetName, Engine::Object* asset,
                                                               float, const std::any& data) {
    if (alive.expired()) {
      // The loaded asset still has to be given back, even though nobody wants its strings any
      // more.
      resource->UnloadAsset(asset);
      return;
    }
    // Null when the asset is of another type; that is reported below as an invalid asset, apart
    // from a parse that failed.
    const auto* text = dynamic_cast<const Engine::TextAsset*>(asset);
    bool parsed = false;
    if (text) {
      // The suffix test is case-sensitive: "Default.bytes" goes to the byte overload,
      // "Default.BYTES" to the text one.
      parsed = assetName.ends_with(".bytes") ? ParseData(text->bytes(), data) : ParseData(text->text(), data);
    }
    // Must come after the parse, which reads views into the asset. From here on text is only
    // compared with null.
    resource->UnloadAsset(asset);  // the strings are copies
    if (!text) {
      ReportRead(assetName, "Dictionary asset '" + assetName + "' is invalid.", data);
    } else if (!parsed) {
      ReportRead(assetName, "Load dictionary failure in localization helper, asset name '" + assetName + "'.", data);
    } else {
      ReportRead(assetName, std::nullopt, data);
    }
  };
  callbacks.LoadAssetFailureCallback = [this, alive](const std::string& assetName, LoadResourceStatus status,
                                                     const std::string& errorMessage, const std::any& data) {
    if (alive.expired()) return;
    ReportRead(assetName,
               "Load dictionary failure, asset name '" + assetName + "', status '" + ToString(status) +
                   "', error message '" + errorMessage + "'.",
               data);
  };
  resource->LoadAsset(dictionaryAssetName, priority, std::move(callbacks), std::move(userData));
}

void LocalizationComponent::ReportRead(const std::string& assetName, const std::optional<std::string>& error,
                                       const std::any& userData) const {
  if (!error) {
    FireEvent<LoadDictionarySuccessEventArgs>(this, [&](LoadDictionarySuccessEventArgs& e) {
      e.DictionaryAssetName = assetName;
      e.UserData = userData;
    });
    return;
  }
  Log::Warning(*error);
  FireEvent<LoadDictionaryFailureEventArgs>(this, [&](LoadDictionaryFailureEventArgs& e) {
    e.DictionaryAssetName = assetName;
    e.ErrorMessage = *error;
    e.UserData = userData;
  });
}

bool LocalizationComponent::ParseData(std::string_view dictionaryString, const std::any& userData) {
  return helper_->ParseData(*this, dictionaryString, userData);
}

bool LocalizationComponent::ParseData(std::span<const uint8_t> dictionaryBytes, const std::any& userData) {
  return helper_->ParseData(*this, dictionaryBytes, userData);
}

bool LocalizationComponent::AddRawString(const std::string& key, std::string value) {
  if (key.empty()) {
    Log::Warning("Raw string key is invalid.");
    return false;
  }
  // The first value wins: adding "Ok" as "Yes" and then as "Fine" keeps "Yes" and returns false.
  // This is why the old language's strings have to be removed before another dictionary with the
  // same keys is read.
  if (!strings_.try_emplace(key, std::move(value)).second) {
    Log::Warning("Raw string with key '" + key + "' already exists.");
    return false;
  }
  return true;
}

// Overload resolution picks this one over the template when no arguments are given, so a text
// containing "{0}" comes back unformatted and cannot raise a format error.
std::string LocalizationComponent::GetString(const std::string& key) const {
  const auto it = strings_.find(key);
  return it == strings_.end() ? NoKeyText(key) : it->second;
}

// For key "Coins" with the text "{0} of {1}" the result is "<Error>Coins,{0} of {1}", so the
// broken entry can be recognised on screen.
std::string LocalizationComponent::FormatErrorText(const std::string& key, const std::string& value,
                                                   const FormatException& e) {
  Log::Warning("Can not format string with key '" + key + "': " + e.what());
  return "<Error>" + key + "," + value;
}

void LocalizationComponent::Shutdown() {
  strings_.clear();
  // A new token instead of an empty one: reads begun earlier see theirs expire, while a read begun
  // after this call gets a live one.
  lifeToken_ = std::make_shared<int>(0);
}

}  // namespace Framework
