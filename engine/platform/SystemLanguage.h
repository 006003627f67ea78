#pragma once

#include <string>

namespace Engine {

// The language the device is set to, as far as the game cares.
enum class SystemLanguage {
  Unknown,
  Arabic,
  ChineseSimplified,
  ChineseTraditional,
  English,
  French,
  German,
  Hindi,
  Indonesian,
  Japanese,
  Korean,
  Portuguese,
  Russian,
  Spanish,
  Urdu,
};

// The enumeration name ("English", "ChineseSimplified", ...).
std::string SystemLanguageName(SystemLanguage language);

}  // namespace Engine
