#pragma once

#include <string>
#include <vector>

#include "game/startup/tables/QZTableRow.h"

namespace QZ::Main {

// A piggy bank of the local reward platform and the missions that fill it.
class QZLocalPiggyBankInfo final : public QZTableRow<QZLocalPiggyBankInfo> {
 public:
  int PiggyBankId = 0;
  std::string PiggyBankName;
  int SrcPrizeAmount = 0;
  std::string ToAssetName;  // receives the bank's content when it is emptied
  int ToPrizeAmount = 0;
  std::vector<std::string> DoMissionId;

  static constexpr auto Columns() {
    using R = QZLocalPiggyBankInfo;
    return TableColumns(Column("PiggyBankId", &R::PiggyBankId), Column("PiggyBankName", &R::PiggyBankName),
                        Column("SrcPrizeAmount", &R::SrcPrizeAmount), Column("ToAssetName", &R::ToAssetName),
                        Column("ToPrizeAmount", &R::ToPrizeAmount), Column("DoMissionId", &R::DoMissionId));
  }
};

}  // namespace QZ::Main
