#pragma once

#include <string>

#include "game/startup/tables/QZTableRow.h"

namespace QZ::Main {

// A withdrawal task of the local reward platform (such as "FirstWithdraw").
class QZLocalWithdrawalInfo final : public QZTableRow<QZLocalWithdrawalInfo> {
 public:
  std::string MissionId;
  std::string Name;
  double RewardAmount = 0.0;  // cash paid out, in Currency
  double CostAssets = 0.0;    // amount of AssetName the withdrawal costs
  int Frequency = 0;
  std::string AssetName;
  int FrequencyType = 0;  // coded as in LocalMissionInfo
  bool IsExtreme = false;
  int RewardType = 0;
  std::string CountryCode;
  std::string Currency;

  static constexpr auto Columns() {
    using R = QZLocalWithdrawalInfo;
    return TableColumns(Column("MissionId", &R::MissionId), Column("Name", &R::Name),
                        Column("RewardAmount", &R::RewardAmount), Column("CostAssets", &R::CostAssets),
                        Column("Frequency", &R::Frequency), Column("AssetName", &R::AssetName),
                        Column("FrequencyType", &R::FrequencyType), Column("IsExtreme", &R::IsExtreme),
                        Column("RewardType", &R::RewardType), Column("CountryCode", &R::CountryCode),
                        Column("Currency", &R::Currency));
  }
};

}  // namespace QZ::Main
