#pragma once

#include <vector>

#include "game/startup/tables/CountryLists.h"
#include "game/startup/tables/QZTableRow.h"

namespace QZ::Main {

// Stake tiers by red-packet balance. Every list is per country: Indonesia,
// India, USA last.
class QZBetInfo final : public QZTableRow<QZBetInfo> {
 public:
  std::vector<int> AssetLimit;  // the balance below which the row applies
  std::vector<int> LowBet;
  std::vector<int> MiddleBet;
  std::vector<int> HighBet;

  static constexpr auto Columns() {
    return TableColumns(Skipped(), Column("AssetLimit", &QZBetInfo::AssetLimit), Column("LowBet", &QZBetInfo::LowBet),
                        Column("MiddleBet", &QZBetInfo::MiddleBet), Column("HighBet", &QZBetInfo::HighBet));
  }

  void Validate() const {
    CountryLists::RequireOnePerCountry(AssetLimit, "AssetLimit");
    CountryLists::RequireOnePerCountry(LowBet, "LowBet");
    CountryLists::RequireOnePerCountry(MiddleBet, "MiddleBet");
    CountryLists::RequireOnePerCountry(HighBet, "HighBet");
  }

  int AssetLimitOf(Country country) const { return CountryLists::IndonesiaIndiaUsa(AssetLimit, country); }
  int LowBetOf(Country country) const { return CountryLists::IndonesiaIndiaUsa(LowBet, country); }
  int MiddleBetOf(Country country) const { return CountryLists::IndonesiaIndiaUsa(MiddleBet, country); }
  int HighBetOf(Country country) const { return CountryLists::IndonesiaIndiaUsa(HighBet, country); }

  // The tier of a balance, walking the rows in file order: a row whose limit
  // for the country is 0 ends the walk with no tier (the built-in stakes
  // apply); otherwise the first row whose limit is above the balance, or
  // else the last row. No tier for an empty table.
  static const QZBetInfo* FindTier(const std::vector<const QZBetInfo*>& rows, Country country, double balance);
};

}  // namespace QZ::Main
