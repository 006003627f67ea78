/*
 * Draws a computer player's level by turning the rows into a weight list for TableDraw::Pick.
 */
#include "game/startup/tables/QZAiLevelInfo.h"

#include "game/startup/tables/TableDraw.h"

namespace QZ::Main {

int QZAiLevelInfo::DrawLevel(const std::vector<const QZAiLevelInfo*>& rows, bool localMatch, float r) {
  std::vector<float> weights;
  weights.reserve(rows.size());
  // One weight per row in row order, so the picked index also addresses rows.
  for (const auto* row : rows) weights.push_back(localMatch ? row->LocalProbability : row->OnlineProbability);
  const int index = TableDraw::Pick(weights, r);
  return index < 0 ? -1 : rows[static_cast<size_t>(index)]->Level;
}

}  // namespace QZ::Main
