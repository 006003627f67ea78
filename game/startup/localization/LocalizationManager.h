#pragma once

#include <string>

#include "framework/localization/Language.h"
#include "game/startup/RunScopedInstance.h"

namespace QZ::Main {

// The game's one entry for on-screen texts: the localization component's
// text of a key, shaped for display in the right-to-left languages (Arabic,
// and Urdu in the Korean slot).
class LocalizationManager : public RunScopedInstance<LocalizationManager> {
 public:
  // The text of the key ("<NoKey>key" when missing), shaped when
  // IsRightToLeft: marks hidden, digits as Eastern Arabic digits.
  std::string GetString(const std::string& title) const;
  // The current language is Arabic or Korean; in the editor resource mode
  // also when the editor language is.
  bool IsRightToLeft() const;
  static bool GetIsRightToLeft(Framework::Language language);
  // Shaped with these options when IsRightToLeft; else unchanged.
  std::string FixString(const std::string& title, bool showTashkeel, bool useHinduNumbers) const;
  // Shaped with the default options for Arabic and Korean; else unchanged.
  static std::string FixString(const std::string& title, Framework::Language language);

 protected:
  LocalizationManager() = default;
};

}  // namespace QZ::Main
