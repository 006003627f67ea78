/*
 * Turns a locale text into a culture name, region and language, and keeps the culture in use in a
 * process-wide optional. The getters fill that optional from the environment on first use and then
 * answer from it, so later changes to the environment go unseen until Reset empties it. SetCulture
 * fills it directly from its argument. Both ways go through TryParse, which returns nothing for
 * text it cannot read, and its callers then put en-US in place.
 */
#include "engine/platform/Locale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/core/Debug.h"

namespace Engine {

namespace {

// The cast matters because the cctype functions are undefined for negative char values. An empty
// string passes the test, so callers check the length first.
bool AllOf(const std::string& s, int (*test)(int)) {
  return std::all_of(s.begin(), s.end(), [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

std::string Cased(std::string s, int (*change)(int)) {
  for (char& c : s) c = static_cast<char>(change(static_cast<unsigned char>(c)));
  return s;
}

SystemLanguage LanguageOf(const std::string& language, const std::string& script, const std::string& region) {
  struct Code {
    const char* code;
    SystemLanguage language;
  };
  static const Code codes[] = {
      {"ar", SystemLanguage::Arabic},     {"en", SystemLanguage::English},    {"fr", SystemLanguage::French},
      {"de", SystemLanguage::German},     {"hi", SystemLanguage::Hindi},      {"id", SystemLanguage::Indonesian},
      {"in", SystemLanguage::Indonesian}, {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
      {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},    {"es", SystemLanguage::Spanish},
      {"ur", SystemLanguage::Urdu},
  };
  // Chinese is split by script or region: "zh-Hant" and "zh-TW" give traditional, a bare "zh"
  // gives simplified.
  if (language == "zh") {
    const bool traditional = script == "Hant" || region == "TW" || region == "HK" || region == "MO";
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  for (const Code& c : codes) {
    if (language == c.code) return c.language;
  }
  // A well-formed code outside the table, such as "it", still parses and keeps its name and
  // region.
  return SystemLanguage::Unknown;
}

const Locale::Culture& Fallback() {
  static const Locale::Culture culture{"en-US", "US", SystemLanguage::English};
  return culture;
}

// Language, optional script, optional region: "sr_Latn_RS", "en-US", "fr".
std::optional<Locale::Culture> TryParse(const std::string& text) {
  // Drops the encoding and the modifier: "en_US.UTF-8" becomes "en_US", while ".UTF-8" alone
  // leaves nothing and reads as en-US.
  std::string core = text.substr(0, text.find_first_of(".@"));
  if (core.empty() || core == "C" || core == "POSIX") return Fallback();
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = core.find_first_of("_-", start);
    // For the last part end is npos, and substr cuts the oversized length at the end of the text.
    parts.push_back(core.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (parts.size() > 3) return std::nullopt;
  const std::string language = Cased(parts[0], std::tolower);
  if (language.size() < 2 || language.size() > 3 || !AllOf(language, std::isalpha)) return std::nullopt;
  std::string script;
  std::string region;
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    // A script must come before the region, and neither may appear twice. "zh_hant_tw" gives Hant
    // and TW, "es-419" takes 419 as its region, and "en_" is refused for its empty last part.
    if (part.size() == 4 && script.empty() && region.empty() && AllOf(part, std::isalpha)) {
      script = Cased(part.substr(0, 1), std::toupper) + Cased(part.substr(1), std::tolower);
    } else if (region.empty() && ((part.size() == 2 && AllOf(part, std::isalpha)) ||
                                  (part.size() == 3 && AllOf(part, std::isdigit)))) {
      region = Cased(part, std::toupper);
    } else {
      return std::nullopt;
    }
  }
  Locale::Culture culture;
  culture.name = language + (script.empty() ? "" : "-" + script) + (region.empty() ? "" : "-" + region);
  culture.region = region;
  culture.language = LanguageOf(language, script, region);
  return culture;
}

Locale::Culture FromEnvironment() {
  for (const char* variable : {"LUDO_CULTURE", "LC_ALL", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    if (auto culture = TryParse(value)) return *culture;
    Debug::LogWarning(std::string("Unreadable locale '") + value + "' in " + variable + "; using en-US");
    // The first variable that holds text decides; the later ones are not tried, even when this one
    // cannot be read.
    return Fallback();
  }
  return Fallback();
}

std::optional<Locale::Culture>& Current() {
  static std::optional<Locale::Culture> current;
  return current;
}

const Locale::Culture& Get() {
  auto& current = Current();
  if (!current) current = FromEnvironment();
  return *current;
}

}  // namespace

Locale::Culture Locale::Parse(const std::string& text) { return TryParse(text).value_or(Fallback()); }

// The reference points into the cached culture, which Reset destroys, so a caller that keeps the
// text longer must copy it.
const std::string& Locale::cultureName() { return Get().name; }
const std::string& Locale::regionCode() { return Get().region; }
SystemLanguage Locale::systemLanguage() { return Get().language; }

void Locale::SetCulture(const std::string& text) {
  auto culture = TryParse(text);
  if (!culture) Debug::LogWarning("Unreadable culture '" + text + "'; using en-US");
  Current() = culture.value_or(Fallback());
}

void Locale::Reset() { Current().reset(); }

}  // namespace Engine
