/*
 * Fetches localized text and passes it through ArabicFixer when the active language calls for it.
 * The instance methods decide by the component's current state, the static ones by the language
 * they are given.
 */
#include "game/startup/localization/LocalizationManager.h"

#include "framework/base/BaseComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "game/startup/localization/ArabicFixer.h"
#include "runtime/config/GameEntryBase.h"

namespace QZ::Main {

std::string LocalizationManager::GetString(const std::string& title) const {
  const Framework::LocalizationComponent* localization = GameEntryBase::Localization();
  // Without a component the key comes back as "<NoKey>" plus the title, unshaped, since
  // IsRightToLeft is then false too.
  const std::string text = localization == nullptr ? "<NoKey>" + title : localization->GetString(title);
  return IsRightToLeft() ? ArabicFixer::Fix(text) : text;
}

bool LocalizationManager::GetIsRightToLeft(Framework::Language language) {
  return language == Framework::Language::Arabic || language == Framework::Language::Korean;
}

bool LocalizationManager::IsRightToLeft() const {
  const Framework::LocalizationComponent* localization = GameEntryBase::Localization();
  if (localization == nullptr) return false;
  if (GetIsRightToLeft(localization->language())) return true;
  const Framework::BaseComponent* base = GameEntryBase::Base();
  // The editor language is consulted only after the current language has failed the test, and only
  // in editor resource mode.
  return base != nullptr && base->EditorResourceMode() && GetIsRightToLeft(localization->editorLanguage());
}

// Meant for text that has not been shaped yet; GetString's result has already been reordered when
// IsRightToLeft holds.
std::string LocalizationManager::FixString(const std::string& title, bool showTashkeel, bool useHinduNumbers) const {
  return IsRightToLeft() ? ArabicFixer::Fix(title, showTashkeel, useHinduNumbers) : title;
}

std::string LocalizationManager::FixString(const std::string& title, Framework::Language language) {
  return GetIsRightToLeft(language) ? ArabicFixer::Fix(title) : title;
}

}  // namespace QZ::Main
