/*
 * Chooses the stake tier that fits a balance.
 */
#include "game/startup/tables/QZBetInfo.h"

namespace QZ::Main {

const QZBetInfo* QZBetInfo::FindTier(const std::vector<const QZBetInfo*>& rows, Country country, double balance) {
  for (const auto* row : rows) {
    const int limit = row->AssetLimitOf(country);
    if (limit == 0) return nullptr;
    // Strictly above: with limits 100 and 500, a balance of 100 gets the 500 row.
    if (limit > balance) return row;
  }
  return rows.empty() ? nullptr : rows.back();
}

}  // namespace QZ::Main
