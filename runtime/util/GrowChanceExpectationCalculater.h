#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"

namespace QZ {

// An editor tool: the expected number of tries until a first success when
// the chance starts at MinRate and grows by GrowRate after every failed try,
// up to MaxRate. The rates are typed in as texts (invariant form).
class GrowChanceExpectationCalculater : public Engine::Behaviour {
 public:
  GrowChanceExpectationCalculater() = default;
  ENGINE_CLONEABLE(GrowChanceExpectationCalculater)

  // Logs "期望次数:" + the expectation and "期望概率:" + its inverse; stops
  // (logged) when a rate text is not a number.
  void CalculateExpectation();

  double Expectation() const { return Expectation_; }

  double GrowRate = 0.0;
  double MinRate = 0.0;
  double MaxRate = 0.0;
  uint32_t MaxCaculateTimes = 0;
  std::string SGrowRate;  // growth of the chance per failed try
  std::string SMinRate;   // chance of the first try
  std::string SMaxRate;   // the chance never grows above this (at most 1)
  std::string SExpectation;

 private:
  double Expectation_ = 0.0;
};

}  // namespace QZ
