/*
 * Draws random numbers from the engine's generator, picks indexes by weight, and does small
 * geometry on points. The shorter range overloads and the weighted choices all draw through the
 * two-argument range functions. TableWeightChoice makes the draw and leaves the search to
 * TableWeightPick, which gives the same answer for the same draw.
 */
#include "runtime/util/QZMath.h"

#include <cmath>

#include "engine/platform/Random.h"
#include "engine/world/Camera.h"
#include "runtime/log/QZDebug.h"

namespace QZ {

int QZMath::RandomRange(int iMin, int iMax) { return Engine::Random::Range(iMin, iMax); }
int QZMath::RandomRange(int iMax) { return RandomRange(0, iMax); }
float QZMath::RandomFloatRange(float iMin, float iMax) { return Engine::Random::Range(iMin, iMax); }
float QZMath::RandomFloatRange(float iMax) { return RandomFloatRange(0.0f, iMax); }

int QZMath::WeightRandom(const std::vector<int>& weights) {
  int sum = 0;
  for (int w : weights) sum += w;
  // Weights 2 and 3 give draws 0 to 4: 0 and 1 take index 0, 2 to 4 take index 1. An entry of
  // weight 0 is not taken, as it leaves the remainder at zero or above.
  int r = RandomRange(0, sum);
  for (size_t i = 0; i < weights.size(); ++i) {
    r -= weights[i];
    if (r < 0) return static_cast<int>(i);
  }
  return -1;
}

int QZMath::WeightRandom(const std::vector<float>& weights) {
  float sum = 0.0f;
  for (float w : weights) sum += w;
  float r = RandomFloatRange(0.0f, sum);
  for (size_t i = 0; i < weights.size(); ++i) {
    r -= weights[i];
    if (r < 0.0f) return static_cast<int>(i);
  }
  return -1;
}

int QZMath::TableWeightChoice(const std::vector<float>& weights) {
  if (weights.empty()) return -1;
  float sum = 0.0f;
  for (float w : weights) sum += w;
  const int index = TableWeightPick(weights, RandomFloatRange(0.0f, sum));
  return index >= 0 ? index : static_cast<int>(weights.size()) - 1;  // rounding left the draw above the sum
}

int QZMath::TableWeightPick(const std::vector<float>& weights, float draw) {
  float running = 0.0f;
  for (size_t i = 0; i < weights.size(); ++i) {
    running += weights[i];
    // A draw equal to the running sum takes this row: with weights 2 and 3 a draw of exactly 2
    // gives index 0, where WeightRandom would give 1.
    if (running >= draw) return static_cast<int>(i);
  }
  return -1;
}

Engine::Vector3 QZMath::GetWorldPos(const Engine::Vector3& screenPos) {
  const Engine::Camera* camera = Engine::Camera::main();
  if (camera == nullptr) {
    QZDebug::Error("QZMath.GetWorldPos: there is no main camera");
    return Engine::Vector3::zero();
  }
  const float nearZ = camera->nearClipPlane;
  const Engine::Vector3 origin = camera->ScreenToWorldPoint({screenPos.x, screenPos.y, nearZ});
  // The direction is the world step for one more unit of depth, so it also holds for a perspective
  // camera.
  const Engine::Vector3 direction = camera->ScreenToWorldPoint({screenPos.x, screenPos.y, nearZ + 1.0f}) - origin;
  if (direction.z == 0.0f) return origin;
  // Solves origin.z + t * direction.z = 0: with origin.z = -10 and direction.z = 2, t is 5. The
  // check above prevents a division by zero.
  return origin + direction * (-origin.z / direction.z);
}

float QZMath::Distance(const Engine::Vector3& p1, const Engine::Vector3& p2) {
  const float dx = p2.x - p1.x, dy = p2.y - p1.y, dz = p2.z - p1.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float QZMath::Distance(const std::vector<Engine::Vector3>& points) {
  float total = 0.0f;
  // Starts at the second point, so an empty list or a single point gives 0.
  for (size_t i = 1; i < points.size(); ++i) total += Distance(points[i - 1], points[i]);
  return total;
}

float QZMath::Atan2(const Engine::Vector3& p1, const Engine::Vector3& p2) {
  // The result lies between -180 and 180: straight up in y is 90, and equal points give 0.
  return std::atan2(p2.y - p1.y, p2.x - p1.x) * 180.0f / 3.1415927f;
}

}  // namespace QZ
