#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Framework {

// The number-format facts of one culture, shaped like the original platform's
// culture and number-format info. Separators and symbols of the named cultures
// follow the ICU data the original platform read on Linux and Android.
// Number and percent formats share one decimal separator, group separator and
// group sizes: they are the same in every culture the game meets.
struct CultureInfo {
  std::string Name;  // "" for the invariant culture

  std::string NumberDecimalSeparator = ".";
  std::string NumberGroupSeparator = ",";
  // Sizes of the digit groups from the decimal point leftwards; the last size
  // repeats, a last size of 0 stops grouping. Indian grouping is {3, 2}.
  std::vector<int> NumberGroupSizes{3};
  int NumberDecimalDigits = 2;   // decimals of "N" and "F" without a count
  int NumberNegativePattern = 1; // 0 "(n)", 1 "-n", 2 "- n", 3 "n-", 4 "n -"

  std::string PercentSymbol = "%";
  std::string PerMilleSymbol = "\u2030";
  int PercentDecimalDigits = 2;
  int PercentPositivePattern = 0;  // 0 "n %", 1 "n%", 2 "%n", 3 "% n"
  int PercentNegativePattern = 0;  // 0 "-n %", 1 "-n%", 2 "-%n", 3 "%-n", ... 11 "n- %"

  std::string NegativeSign = "-";
  std::string PositiveSign = "+";
  std::string NaNSymbol = "NaN";
  std::string PositiveInfinitySymbol = "Infinity";
  std::string NegativeInfinitySymbol = "-Infinity";

  // For the date-text users: the separators that ":" and "/" of a custom date
  // format stand for (id-ID writes times as 13.45.30).
  std::string TimeSeparator = ":";
  std::string DateSeparator = "/";

  bool IsInvariant() const { return Name.empty(); }

  static const CultureInfo& Invariant();
  // The culture of `name` ("en-US", "id-ID", "in-ID", "hi-IN", "ar", "ar-EG",
  // "ur-PK", or a bare language "en"; case and "_" or "-" do not matter). A
  // region the table does not know takes its language's data under the given
  // name; an unknown language falls back to the invariant culture with a
  // logged warning.
  static CultureInfo Get(std::string_view name);

  // The culture that formatting and culture-aware parsing use when no culture
  // is given. Starts as the invariant culture; the runtime sets the device's.
  static const CultureInfo& Current();
  static void SetCurrent(CultureInfo culture);
};

}  // namespace Framework
