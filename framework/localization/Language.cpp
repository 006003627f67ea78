/*
 * Converts languages to names and back by searching one table, whose order and content also decide
 * what AllLanguages returns.
 */
#include "framework/localization/Language.h"

#include <array>
#include <utility>

namespace Framework {

namespace {

constexpr std::array<std::pair<Language, std::string_view>, 8> kNames{{
    {Language::Unspecified, "Unspecified"},
    {Language::Arabic, "Arabic"},
    {Language::ChineseSimplified, "ChineseSimplified"},
    {Language::ChineseTraditional, "ChineseTraditional"},
    {Language::English, "English"},
    {Language::Indonesian, "Indonesian"},
    {Language::Japanese, "Japanese"},
    {Language::Korean, "Korean"},
}};

}  // namespace

std::string LanguageName(Language language) {
  for (const auto& [value, name] : kNames) {
    if (value == language) return std::string(name);
  }
  // A value outside the table gives its number as text, which ParseLanguage does not accept back.
  return std::to_string(static_cast<int>(language));
}

std::optional<Language> ParseLanguage(std::string_view name) {
  for (const auto& [value, text] : kNames) {
    // The match is exact: "english" gives no result, while "Unspecified" gives a value.
    if (text == name) return value;
  }
  return std::nullopt;
}

const std::vector<Language>& AllLanguages() {
  // Built once, on the first call; the 8 table entries give 7 languages.
  static const std::vector<Language> all = [] {
    std::vector<Language> list;
    for (const auto& entry : kNames) {
      if (entry.first != Language::Unspecified) list.push_back(entry.first);
    }
    return list;
  }();
  return all;
}

}  // namespace Framework
