#pragma once

#include <vector>

#include "game/startup/tables/CountryLists.h"
#include "game/startup/tables/QZTableRow.h"

namespace QZ::Main {

// Rewards by finishing place once every stage has been played. Per-country
// lists: Indonesia, India, USA last. Only `Local4P` is read by the game.
class QZRankingRewardInfo final : public QZTableRow<QZRankingRewardInfo> {
 public:
  int Ranking = 0;
  std::vector<int> Local2P;
  std::vector<int> Local4P;
  std::vector<int> Online2P;
  std::vector<int> Online4P;

  static constexpr auto Columns() {
    return TableColumns(Skipped(), Column("Ranking", &QZRankingRewardInfo::Ranking),
                        Column("Local2P", &QZRankingRewardInfo::Local2P),
                        Column("Local4P", &QZRankingRewardInfo::Local4P),
                        Column("Online2P", &QZRankingRewardInfo::Online2P),
                        Column("Online4P", &QZRankingRewardInfo::Online4P));
  }

  void Validate() const { CountryLists::RequireOnePerCountry(Local4P, "Local4P"); }

  int Local4POf(Country country) const { return CountryLists::IndonesiaIndiaUsa(Local4P, country); }
};

}  // namespace QZ::Main
