/*
 * Switches the dictionary at run time and answers questions about languages. LoadDictionary shows
 * the wait form and starts an asynchronous load, whose success callback hands the text to
 * ReplaceStrings. Once the strings are in, OnLoadDictionarySuccess waits a moment, hides the wait
 * form and announces the change; failures are logged. A serial number and a lifetime token let the
 * callbacks drop answers that are outdated or come after DoDestroy.
 */
#include "game/lobby/SettingManager.h"

#include <algorithm>

#include "engine/assets/TextAsset.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "game/startup/UIChange.h"
#include "game/startup/localization/LocalizationManager.h"
#include "game/startup/localization/XmlLocalizationHelper.h"
#include "game/startup/ui/MainUIManger.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/AssetUtility.h"

namespace QZ::Main {

// True for a language that is not in LanguageFitter: the list names those that pass.
bool SettingManager::IsFilter(Framework::Language language) {
  return std::find(LanguageFitter.begin(), LanguageFitter.end(), language) == LanguageFitter.end();
}

std::string SettingManager::DisplayName(Framework::Language language) const {
  const auto it = lanauages.find(language);
  return it != lanauages.end() ? it->second : Framework::LanguageName(language);
}

// The path follows the localization component's current language, so the new language must be set
// before LoadDictionary is called. English stands in when there is no component.
std::string SettingManager::GetDictionaryAsset(const std::string& assetName, QZLoadType loadType) {
  const Framework::LocalizationComponent* localization = GameEntryBase::Localization();
  const Framework::Language language =
      localization != nullptr ? localization->language() : Framework::Language::English;
  return AssetUtility::GetDictionaryAsset(Framework::LanguageName(language), assetName, loadType);
}

void SettingManager::LoadDictionary(const std::string& dictionaryName) {
  Framework::ResourceComponent* resource = GameEntryBase::Resource();
  // Tested before the wait form goes up, so this early return leaves none on screen.
  if (GameEntryBase::Localization() == nullptr || resource == nullptr) return;
  MainUIManger::ShowLoadWaitForm(true, LocalizationManager::Instance().GetString("LoadWaitForm.LanguageSwitching"),
                                 LoadWaitTimeOut);
  // A later switch supersedes an answer still on its way.
  const int serial = ++loadSerial_;
  // The callbacks capture a bare this; the weak token tells them whether DoDestroy has run in the
  // meantime.
  const std::weak_ptr<int> alive = alive_;
  Framework::LoadAssetCallbacks callbacks;
  callbacks.LoadAssetSuccessCallback = [this, alive, serial, resource](const std::string& assetName,
                                                                       Engine::Object* asset, float, const std::any&) {
    const auto* text = dynamic_cast<const Engine::TextAsset*>(asset);
    // Copied out before the asset is unloaded; afterwards the text pointer is only compared with
    // null.
    const std::string content = text != nullptr ? text->text() : std::string();
    // Comes before the checks below, so that an outdated answer releases its asset too.
    resource->UnloadAsset(asset);
    // The token is tested first because loadSerial_ is a member of the manager, which may be gone.
    // After two quick switches with serials 1 and 2, the answer to 1 is dropped here.
    if (alive.expired() || serial != loadSerial_) return;
    if (text == nullptr) {
      OnLoadDictionaryFailure(assetName, "Dictionary asset '" + assetName + "' is invalid.");
    } else if (!ReplaceStrings(content)) {
      OnLoadDictionaryFailure(assetName, "Load dictionary failure in localization helper, asset name '" + assetName + "'.");
    } else {
      OnLoadDictionarySuccess(assetName);
    }
  };
  callbacks.LoadAssetFailureCallback = [this, alive, serial](const std::string& assetName,
                                                             Framework::LoadResourceStatus status,
                                                             const std::string& errorMessage, const std::any&) {
    if (alive.expired() || serial != loadSerial_) return;
    OnLoadDictionaryFailure(assetName, "Load dictionary failure, asset name '" + assetName + "', status '" +
                                           Framework::ToString(status) + "', error message '" + errorMessage + "'.");
  };
  resource->LoadAsset(GetDictionaryAsset(dictionaryName, QZLoadType::Text), DictionaryPriority, callbacks, this);
}

bool SettingManager::ReplaceStrings(const std::string& dictionaryText) const {
  Framework::LocalizationComponent* localization = GameEntryBase::Localization();
  if (localization == nullptr) return false;
  // Read into a scratch component first, so that a faulty dictionary leaves
  // the texts on screen as they are.
  Framework::LocalizationComponent scratch;
  // The trial parse runs under the same language as the real one.
  scratch.SetLanguage(localization->language());
  scratch.SetLocalizationHelper(std::make_unique<XmlLocalizationHelper>());
  if (!scratch.ParseData(std::string_view(dictionaryText))) return false;
  // Cleared only after the trial parse succeeded; without this, keys missing from the new
  // dictionary would keep their old texts.
  localization->RemoveAllRawStrings();
  return localization->ParseData(std::string_view(dictionaryText), this);
}

void SettingManager::OnLoadDictionarySuccess(const std::string& /*dictionaryAssetName*/) {
  // A second success within the delay restarts it, so listeners get one notice for both.
  noticeTimer_.Cancel();
  noticeTimer_ = Engine::Timer::Once(ChangeNoticeDelay, [this] {
    MainUIManger::ShowLoadWaitForm(false);
    UIChange::Fire(this, UIChangeEventType::LanauageChange);
  });
}

void SettingManager::OnLoadDictionaryFailure(const std::string& dictionaryAssetName,
                                             const std::string& errorMessage) {
  QZDebug::LogError("Can not load dictionary '" + dictionaryAssetName + "' from '" + dictionaryAssetName +
                    "' with error message '" + errorMessage + "'.");
}

// The pending notice captures this and must not fire later; resetting the token makes load
// callbacks still on their way return early.
void SettingManager::DoDestroy() {
  noticeTimer_.Cancel();
  alive_.reset();
}

}  // namespace QZ::Main
