/*
 * Maps 32-bit draws onto floats, integers and points in a disc. Each draw first looks at the queue
 * of forced results; when that is empty, it takes bits from an injected source if there is one,
 * else from the built-in twister. All three live in one process-wide state. With the same seed, a
 * sequence repeats only if the same draws are made in the same order.
 */
#include "engine/platform/Random.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <optional>
#include <random>
#include <sstream>

#include "engine/core/Debug.h"

namespace Engine {

namespace {

class TwisterSource final : public RandomSource {
 public:
  TwisterSource() : engine_(std::random_device{}()) {}
  uint32_t NextBits() override { return static_cast<uint32_t>(engine_()); }
  void Seed(uint32_t seed) { engine_.seed(seed); }

 private:
  std::mt19937 engine_;
};

struct RandomState {
  TwisterSource twister;
  std::shared_ptr<RandomSource> injected;
  std::deque<double> forced;
};

RandomState& State() {
  static RandomState state;
  return state;
}

uint32_t NextBits() {
  RandomState& s = State();
  // The twister stands still while a source is injected and later goes on from where it stopped.
  return s.injected ? s.injected->NextBits() : s.twister.NextBits();
}

// [0, 1] with both ends reachable: all-zero bits give 0, all-one bits give 1.
double NextUnit() { return static_cast<double>(NextBits()) / 4294967295.0; }

std::optional<double> TakeForced(double lo, double hi) {
  auto& forced = State().forced;
  if (forced.empty()) return std::nullopt;
  const double v = forced.front();
  forced.pop_front();
  // Written as a negation so that NaN, which fails both comparisons, is caught too. clamp would
  // let NaN through, so it becomes the lower bound instead.
  if (!(v >= lo && v <= hi)) {
    std::ostringstream text;
    text << "Random: forced result " << v << " is outside [" << lo << ", " << hi << "]; clamped";
    Debug::LogError(text.str());
    return std::isnan(v) ? lo : std::clamp(v, lo, hi);
  }
  return v;
}

}  // namespace

// Forced results and an injected source stay in place and still take precedence over the newly
// seeded twister.
void Random::InitState(uint32_t seed) { State().twister.Seed(seed); }

float Random::value() {
  if (auto v = TakeForced(0.0, 1.0)) return static_cast<float>(*v);
  return static_cast<float>(NextUnit());
}

float Random::Range(float a, float b) {
  // The ends may come in either order: Range(5, 2) runs from 5 at u = 0 to 2 at u = 1, while clamp
  // needs sorted bounds.
  const double lo = std::min(a, b);
  const double hi = std::max(a, b);
  if (auto v = TakeForced(lo, hi)) return static_cast<float>(*v);
  // In double the difference of two floats is exact, so u = 1 lands on b.
  const double r = a + (static_cast<double>(b) - a) * NextUnit();
  return static_cast<float>(std::clamp(r, lo, hi));
}

int Random::Range(int a, int b) {
  if (b <= a) {
    // An empty range still uses up a forced result, keeping one result per draw, but takes no bits
    // from the source.
    if (auto v = TakeForced(a, a)) return static_cast<int>(*v);
    return a;
  }
  if (auto v = TakeForced(a, static_cast<double>(b) - 1.0)) return static_cast<int>(*v);
  // Scale 32 bits onto the span; the largest bits give b - 1, never b.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // For Range(1, 7) the span is 6: bits of 2147483648 give offset 3 and result 4, and the largest
  // bits give offset 5 and result 6. The span fits in 32 bits, so the product cannot overflow 64.
  const uint64_t offset = (static_cast<uint64_t>(NextBits()) * span) >> 32;
  return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(offset));
}

Vector2 Random::insideUnitCircle() {
  if (!State().forced.empty()) {
    // Separate statements fix the order, x before y. With only one result queued, y becomes 0.
    const float x = static_cast<float>(TakeForced(-1.0, 1.0).value_or(0.0));
    const float y = static_cast<float>(TakeForced(-1.0, 1.0).value_or(0.0));
    const Vector2 p{x, y};
    if (p.sqrMagnitude() <= 1.0f) return p;
    Debug::LogError("Random: forced point lies outside the unit circle; moved onto its edge");
    return p.normalized();
  }
  // sqrt of a uniform radius spreads the points evenly over the disc.
  const double angle = 2.0 * std::numbers::pi * NextUnit();
  // Half the radius encloses a quarter of the area, and a draw of 0.25 accordingly gives radius
  // 0.5.
  const double radius = std::sqrt(NextUnit());
  return {static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))};
}

void Random::SetSource(std::shared_ptr<RandomSource> source) { State().injected = std::move(source); }

void Random::ForceNext(const std::vector<double>& results) {
  auto& forced = State().forced;
  forced.insert(forced.end(), results.begin(), results.end());
}

int Random::forcedRemaining() { return static_cast<int>(State().forced.size()); }

void Random::Reset(uint32_t seed) {
  RandomState& s = State();
  s.injected.reset();
  s.forced.clear();
  s.twister.Seed(seed);
}

}  // namespace Engine
