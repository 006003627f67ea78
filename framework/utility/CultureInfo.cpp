#include "framework/utility/CultureInfo.h"

#include <array>
#include <cctype>

#include "framework/base/Log.h"

namespace Framework {
namespace {

std::string Normalize(std::string_view name) {
  std::string result;
  result.reserve(name.size());
  bool inRegion = false;
  for (char c : name) {
    if (c == '_' || c == '-') {
      inRegion = true;
      result += '-';
    } else {
      const auto u = static_cast<unsigned char>(c);
      result += static_cast<char>(inRegion ? std::toupper(u) : std::tolower(u));
    }
  }
  return result;
}

CultureInfo Make(std::string name) {
  CultureInfo c;
  c.Name = std::move(name);
  c.PercentPositivePattern = 1;  // "#,##0%" in the ICU data of every named culture
  c.PercentNegativePattern = 1;
  c.PositiveInfinitySymbol = "\u221E";
  c.NegativeInfinitySymbol = "-\u221E";
  return c;
}

CultureInfo English() { return Make("en-US"); }

CultureInfo Indonesian() {
  CultureInfo c = Make("id-ID");
  c.NumberDecimalSeparator = ',';
  c.NumberGroupSeparator = '.';
  c.TimeSeparator = '.';
  return c;
}

CultureInfo Hindi() {
  CultureInfo c = Make("hi-IN");
  c.NumberGroupSizes = {3, 2};
  return c;
}

// The neutral Arabic culture: Arabic-Indic separators and signs (digits stay
// ASCII, as the original platform printed them) and the Gregorian calendar,
// unlike ar-SA whose calendar is Umm al-Qura.
CultureInfo Arabic() {
  CultureInfo c = Make("ar");
  c.NumberDecimalSeparator = "\u066B";
  c.NumberGroupSeparator = "\u066C";
  c.PercentSymbol = "\u066A\u061C";
  c.PerMilleSymbol = "\u0609";
  c.NegativeSign = "\u061C-";
  c.PositiveSign = "\u061C+";
  c.NaNSymbol = "\u0644\u064A\u0633\u00A0\u0631\u0642\u0645";
  c.NegativeInfinitySymbol = c.NegativeSign + c.PositiveInfinitySymbol;
  return c;
}

CultureInfo Urdu() {
  CultureInfo c = Make("ur-PK");
  c.NegativeSign = "\u200E-";
  c.PositiveSign = "\u200E+";
  c.NegativeInfinitySymbol = c.NegativeSign + c.PositiveInfinitySymbol;
  return c;
}

struct Language {
  std::string_view code;
  CultureInfo (*make)();
};

constexpr std::array<Language, 6> kLanguages{{
    {"en", English},
    {"id", Indonesian},
    {"in", Indonesian},  // the old code of Indonesian that some devices still report
    {"hi", Hindi},
    {"ar", Arabic},
    {"ur", Urdu},
}};

CultureInfo& CurrentStorage() {
  static CultureInfo current;
  return current;
}

}  // namespace

const CultureInfo& CultureInfo::Invariant() {
  static const CultureInfo invariant;
  return invariant;
}

CultureInfo CultureInfo::Get(std::string_view name) {
  const std::string normalized = Normalize(name);
  if (normalized.empty() || normalized == "invariant") return Invariant();
  const std::string_view language = std::string_view(normalized).substr(0, normalized.find('-'));
  for (const Language& entry : kLanguages) {
    if (entry.code != language) continue;
    CultureInfo culture = entry.make();
    // A bare language or the table's own region keeps the table's name.
    if (normalized != language && normalized != "in-ID") culture.Name = normalized;
    return culture;
  }
  Log::Warning("Culture '" + std::string(name) + "' is not supported, the invariant culture is used.");
  return Invariant();
}

const CultureInfo& CultureInfo::Current() { return CurrentStorage(); }

void CultureInfo::SetCurrent(CultureInfo culture) { CurrentStorage() = std::move(culture); }

}  // namespace Framework
