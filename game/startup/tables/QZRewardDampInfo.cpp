/*
 * Checks the damping rows at load, picks the band for a balance and looks up what a mission pays
 * in that band. The mission functions walk the row's column list instead of naming fields, so a
 * mission column added to `Columns()` is checked and found by its id with no change here. The
 * amounts come from the row they are asked on, so a caller finds the band first and then reads the
 * mission from it.
 */
#include "game/startup/tables/QZRewardDampInfo.h"

#include <cmath>
#include <limits>
#include <string>
#include <tuple>

namespace QZ::Main {
namespace {

constexpr std::string_view kMin = "Min";
constexpr std::string_view kMax = "Max";

// Calls `visit(name, list)` for every mission column of the row.
template <class Visit>
void ForEachMissionColumn(const QZRewardDampInfo& row, Visit&& visit) {
  std::apply(
      [&](const auto&... column) {
        const auto one = [&](const auto& c) {
          // A skipped column has no `member`, and `row.*c.member` would not compile for it, so it
          // is dropped at compile time.
          if constexpr (requires { c.member; }) {
            if (c.name != kMin && c.name != kMax) visit(std::string_view(c.name), row.*c.member);
          }
        };
        (one(column), ...);
      },
      QZRewardDampInfo::Columns());
}

}  // namespace

void QZRewardDampInfo::Validate() const {
  CountryLists::RequireOnePerCountry(Min, "Min");
  CountryLists::RequireOnePerCountry(Max, "Max");
  ForEachMissionColumn(*this, [](std::string_view name, const std::vector<int>& list) {
    // The checker takes a C string, which a string_view cannot promise to be, so the name is
    // copied; the copy lives until the call returns.
    CountryLists::RequireRangePerCountry(list, std::string(name).c_str());
  });
}

const std::vector<int>* QZRewardDampInfo::MissionAmounts(std::string_view missionId) const {
  const std::vector<int>* found = nullptr;
  ForEachMissionColumn(*this, [&](std::string_view name, const std::vector<int>& list) {
    // `list` refers to the row's own field, so the pointer handed out is valid only as long as the
    // row is.
    if (name == missionId) found = &list;
  });
  return found;
}

std::optional<std::pair<int, int>> QZRewardDampInfo::MissionRange(std::string_view missionId, Country country) const {
  const auto* amounts = MissionAmounts(missionId);
  if (!amounts) return std::nullopt;
  return CountryLists::RangeIndonesiaIndiaUsa(*amounts, country);
}

const QZRewardDampInfo* QZRewardDampInfo::FindBand(const std::vector<const QZRewardDampInfo*>& rows, Country country,
                                                   double balance) {
  constexpr double kIntMin = std::numeric_limits<int>::min();
  constexpr double kIntMax = std::numeric_limits<int>::max();
  // Cutting first closes the gaps between whole-number bands: 99.5 becomes 99 and still matches a
  // band with Max 99.
  const double whole = std::trunc(balance);
  // Casting NaN or a value outside int's range is undefined, so NaN counts as 0 and the extremes
  // are clamped before the cast.
  const int n = std::isnan(whole)    ? 0
                : whole <= kIntMin ? std::numeric_limits<int>::min()
                : whole >= kIntMax ? std::numeric_limits<int>::max()
                                   : static_cast<int>(whole);
  for (const auto* row : rows) {
    const int min = CountryLists::IndonesiaIndiaUsa(row->Min, country);
    const int max = CountryLists::IndonesiaIndiaUsa(row->Max, country);
    // With bands 0 to 99 and 100 to 0, a balance of 250 fails the first and matches the second,
    // which has no upper bound. A negative Max matches nothing.
    if ((max >= 1 && min <= n && n <= max) || (max == 0 && min <= n)) return row;
  }
  return rows.empty() ? nullptr : rows.back();
}

}  // namespace QZ::Main
