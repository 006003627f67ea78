#pragma once

#include "game/startup/tables/QZTableRow.h"

namespace QZ::Main {

// The piece-arrival bonus roll: weight, where the picture strip stops and
// the reward multiplier. Until the game guide is complete the third row is
// taken, so the table has at least three rows.
class QZChessFinishRewardInfo final : public QZTableRow<QZChessFinishRewardInfo> {
 public:
  float Probability = 0.0f;
  float OffsetX = 0.0f;
  int Times = 0;

  static constexpr int kMinRows = 3;

  static constexpr auto Columns() {
    return TableColumns(Skipped(), Column("Probability", &QZChessFinishRewardInfo::Probability),
                        Column("OffsetX", &QZChessFinishRewardInfo::OffsetX),
                        Column("Times", &QZChessFinishRewardInfo::Times));
  }
};

}  // namespace QZ::Main
