/*
 * Checks across tables that the per-strategy lists are long enough for the positions the strategy
 * table names. The three row classes forward their table check to one shared routine, so the same
 * comparison runs whichever of them asks. It yields the first shortfall as text, or nothing when
 * the lists suffice or there is nothing to compare.
 */
#include "game/startup/tables/StrategyLists.h"

#include <algorithm>

#include "framework/datatable/DataTableComponent.h"
#include "game/startup/tables/QZLocalAssetInfo.h"
#include "game/startup/tables/QZLocalMissionInfo.h"
#include "game/startup/tables/QZLocalStrategyInfo.h"

namespace QZ::Main {
namespace {

template <class T>
std::optional<std::string> Short(const char* table, int id, const char* column, const std::vector<T>& list,
                                 int highest) {
  // Positions count from 0, so a list needs highest + 1 elements: with highest 2, three elements
  // pass and two are reported. The cast relies on `highest` not being negative.
  if (list.size() > static_cast<size_t>(highest)) return std::nullopt;
  return std::string(table) + " row " + std::to_string(id) + ": " + column + " has " + std::to_string(list.size()) +
         " elements, LocalStrategyInfo names position " + std::to_string(highest);
}

}  // namespace

std::optional<std::string> StrategyLists::Check(const Framework::DataTableComponent& tables) {
  const auto* strategies = tables.GetDataTable<QZLocalStrategyInfo>();
  if (!strategies) return std::nullopt;
  // Starting at 0 keeps element 0 required even when the strategy table is empty or names only
  // negative positions.
  int highest = 0;
  for (const auto* row : strategies->GetAllDataRows()) highest = std::max(highest, row->Index);

  if (const auto* assets = tables.GetDataTable<QZLocalAssetInfo>()) {
    for (const auto* row : assets->GetAllDataRows()) {
      if (auto error = Short("LocalAssetInfo", row->Id(), "ExchangeRate", row->ExchangeRate, highest)) return error;
    }
  }
  if (const auto* missions = tables.GetDataTable<QZLocalMissionInfo>()) {
    for (const auto* row : missions->GetAllDataRows()) {
      // All five checks run before the loop looks at the first result, so the order in the braces
      // decides which shortfall of a row is reported.
      for (auto error : {Short("LocalMissionInfo", row->Id(), "Frequency", row->Frequency, highest),
                         Short("LocalMissionInfo", row->Id(), "FrequencyType", row->FrequencyType, highest),
                         Short("LocalMissionInfo", row->Id(), "PrizeAmount", row->PrizeAmount, highest),
                         Short("LocalMissionInfo", row->Id(), "PrizeType", row->PrizeType, highest),
                         Short("LocalMissionInfo", row->Id(), "RewardType", row->RewardType, highest)}) {
        if (error) return error;
      }
    }
  }
  return std::nullopt;
}

// Needed on this class too: when the strategy table loads after the list tables, this is the check
// that sees them together.
std::optional<std::string> QZLocalStrategyInfo::CheckTable(const Framework::DataTableComponent& tables) {
  return StrategyLists::Check(tables);
}

std::optional<std::string> QZLocalAssetInfo::CheckTable(const Framework::DataTableComponent& tables) {
  return StrategyLists::Check(tables);
}

std::optional<std::string> QZLocalMissionInfo::CheckTable(const Framework::DataTableComponent& tables) {
  return StrategyLists::Check(tables);
}

}  // namespace QZ::Main
