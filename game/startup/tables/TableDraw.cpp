#include "game/startup/tables/TableDraw.h"

#include "engine/platform/Random.h"

namespace QZ::Main {

int TableDraw::Pick(const std::vector<float>& weights, float r) {
  float running = 0.0f;
  for (size_t i = 0; i < weights.size(); ++i) {
    running += weights[i];
    if (r <= running) return static_cast<int>(i);
  }
  return -1;
}

int TableDraw::Draw(const std::vector<float>& weights) { return Pick(weights, Engine::Random::value()); }

}  // namespace QZ::Main
