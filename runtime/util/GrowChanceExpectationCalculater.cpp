/*
 * Sums try number times the chance of a first success on that try, with the rates parsed from
 * their texts. The loop ends at a certain success or after MaxCaculateTimes tries; later tries add
 * nothing to the sum.
 */
#include "runtime/util/GrowChanceExpectationCalculater.h"

#include <algorithm>
#include <optional>

#include "engine/core/Debug.h"
#include "runtime/util/InvariantNumber.h"
#include "runtime/util/QZString.h"

namespace QZ {

void GrowChanceExpectationCalculater::CalculateExpectation() {
  const auto grow = InvariantNumber::Parse<double>(SGrowRate);
  const auto min = InvariantNumber::Parse<double>(SMinRate);
  const auto max = InvariantNumber::Parse<double>(SMaxRate);
  if (!grow || !min || !max) {
    Engine::Debug::LogError("GrowChanceExpectationCalculater: a rate is not a number");
    return;
  }
  GrowRate = *grow;
  MinRate = *min;
  MaxRate = std::min(*max, 1.0);

  double expectation = 0.0;
  double survive = 1.0;  // chance that every try so far failed
  double previous = 0.0;
  // With MinRate 0.5, GrowRate 0.5 and MaxRate 1, try 1 adds 1 * 0.5 * 1 = 0.5 and try 2 adds 2 *
  // 1 * 0.5 = 1, so the expectation is 1.5.
  for (uint32_t i = 0; i < MaxCaculateTimes; ++i) {
    const double p = std::min(MinRate + GrowRate * i, MaxRate);
    if (i > 0) survive *= 1.0 - previous;
    expectation += (i + 1.0) * p * survive;  // first success on try i + 1
    previous = p;
    if (p >= 1.0) break;
  }
  Expectation_ = expectation;
  SExpectation = QZString::Format("{0}", expectation);
  Engine::Debug::Log("期望次数:" + SExpectation);
  if (expectation > 0.0) Engine::Debug::Log("期望概率:" + QZString::Format("{0}", 1.0 / expectation));
}

}  // namespace QZ
