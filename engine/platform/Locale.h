#pragma once

#include <string>

#include "engine/platform/SystemLanguage.h"

namespace Engine {

// The device's culture, read from the environment: $LUDO_CULTURE (for tests
// and for trying other countries), else $LC_ALL, else $LANG. The text may be a
// POSIX locale ("en_US.UTF-8", "sr_RS@latin") or a culture name ("en-US").
// "C", "POSIX" or nothing at all read as en-US.
class Locale {
 public:
  struct Culture {
    std::string name;    // "en-US"; language lower case, region upper case
    std::string region;  // "US"; empty when the text names no region
    SystemLanguage language = SystemLanguage::Unknown;
  };

  // How a locale text reads; an unreadable text reads as en-US.
  static Culture Parse(const std::string& text);

  static const std::string& cultureName();
  static const std::string& regionCode();
  static SystemLanguage systemLanguage();

  // Uses this culture text instead of the environment's until Reset.
  static void SetCulture(const std::string& text);
  // Reads the environment again.
  static void Reset();
};

}  // namespace Engine
