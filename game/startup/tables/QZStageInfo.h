#pragma once

#include <vector>

#include "game/startup/tables/CountryLists.h"
#include "game/startup/tables/QZTableRow.h"

namespace QZ::Main {

// The stages of Stage mode in playing order.
class QZStageInfo final : public QZTableRow<QZStageInfo> {
 public:
  int MapSize = 0;  // a MapSize: Normal 0, Min 1
  int AiNum = 0;    // computer players; the match has AiNum + 1 players
  int ChessNum = 0;  // pieces per team
  std::vector<int> AiColors;  // ChessTeam of each computer player, after the player's Blue
  // The start square of every piece the match creates, in creation order;
  // -1 or -2 keeps a piece in its base.
  std::vector<int> Startpos;
  std::vector<int> AiLevels;  // in the order of AiColors
  int VictoryType = 0;  // not read by the game
  std::vector<int> Reward;  // per country: Indonesia, India, USA last

  static constexpr int kMinRows = 1;

  static constexpr auto Columns() {
    return TableColumns(Skipped(), Column("MapSize", &QZStageInfo::MapSize), Column("AiNum", &QZStageInfo::AiNum),
                        Column("ChessNum", &QZStageInfo::ChessNum), Column("AiColors", &QZStageInfo::AiColors),
                        Column("Startpos", &QZStageInfo::Startpos), Column("AiLevels", &QZStageInfo::AiLevels),
                        Column("VictoryType", &QZStageInfo::VictoryType), Column("Reward", &QZStageInfo::Reward));
  }

  void Validate() const;

  int RewardOf(Country country) const { return CountryLists::IndonesiaIndiaUsa(Reward, country); }
};

}  // namespace QZ::Main
