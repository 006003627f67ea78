/*
 * Maps each language to its enumerator name through a switch without a default label, so a
 * compiler that checks enum switches can report an enumerator added without a name.
 */
#include "engine/platform/SystemLanguage.h"

namespace Engine {

std::string SystemLanguageName(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Unknown: return "Unknown";
    case SystemLanguage::Arabic: return "Arabic";
    case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
    case SystemLanguage::English: return "English";
    case SystemLanguage::French: return "French";
    case SystemLanguage::German: return "German";
    case SystemLanguage::Hindi: return "Hindi";
    case SystemLanguage::Indonesian: return "Indonesian";
    case SystemLanguage::Japanese: return "Japanese";
    case SystemLanguage::Korean: return "Korean";
    case SystemLanguage::Portuguese: return "Portuguese";
    case SystemLanguage::Russian: return "Russian";
    case SystemLanguage::Spanish: return "Spanish";
    case SystemLanguage::Urdu: return "Urdu";
  }
  // Reached only by a value outside the enumeration, such as one cast from an integer.
  return "Unknown";
}

}  // namespace Engine
