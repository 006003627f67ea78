#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Framework {

// The languages the localization component can be set to, by their stored
// values. The game offers five of them; Japanese carries the Hindi dictionary
// and Korean the Urdu one, and these names are what settings store and what
// the dictionary folders are called.
enum class Language {
  Unspecified = 0,
  Arabic = 3,
  ChineseSimplified = 8,
  ChineseTraditional = 9,
  English = 14,
  Indonesian = 25,
  Japanese = 27,
  Korean = 28,
};

// The enumeration name ("English", "Japanese", ...).
std::string LanguageName(Language language);
// The language of an enumeration name (exact spelling); nothing for any other text.
std::optional<Language> ParseLanguage(std::string_view name);
// Every language but Unspecified, by ascending value.
const std::vector<Language>& AllLanguages();

}  // namespace Framework
