/*
 * Draw only adds a random number to Pick, which leaves the search of the running sums to
 * QZMath::TableWeightPick.
 */
#include "game/startup/tables/TableDraw.h"

#include "engine/platform/Random.h"
#include "runtime/util/QZMath.h"

namespace QZ::Main {

int TableDraw::Pick(const std::vector<float>& weights, float r) { return QZMath::TableWeightPick(weights, r); }

int TableDraw::Draw(const std::vector<float>& weights) { return Pick(weights, Engine::Random::value()); }

}  // namespace QZ::Main
