/*
 * Draws a dice face by weight: the probabilities are passed on in row order, so the picked index
 * is also the row's index.
 */
#include "game/startup/tables/QZRollNumInfo.h"

#include "game/startup/tables/TableDraw.h"

namespace QZ::Main {

int QZRollNumInfo::DrawFace(const std::vector<const QZRollNumInfo*>& rows, float r) {
  std::vector<float> weights;
  weights.reserve(rows.size());
  for (const auto* row : rows) weights.push_back(row->Probability);
  const int index = TableDraw::Pick(weights, r);
  return index < 0 ? 1 : rows[static_cast<size_t>(index)]->Num;
}

}  // namespace QZ::Main
