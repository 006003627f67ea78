#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/startup/tables/QZTableRow.h"

namespace Framework {
class DataTableComponent;
}

namespace QZ::Main {

// An asset of the local reward-platform account and its exchange rate per
// strategy (position: LocalStrategyInfo `Index`).
class QZLocalAssetInfo final : public QZTableRow<QZLocalAssetInfo> {
 public:
  std::string AssetName;
  std::vector<float> ExchangeRate;

  static constexpr auto Columns() {
    return TableColumns(Column("AssetName", &QZLocalAssetInfo::AssetName),
                        Column("ExchangeRate", &QZLocalAssetInfo::ExchangeRate));
  }

  // Per-strategy lists against the positions (StrategyLists::Check).
  static std::optional<std::string> CheckTable(const Framework::DataTableComponent& tables);
};

}  // namespace QZ::Main
