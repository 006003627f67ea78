#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace QZ::Main {

// Checks of weights that their readers need to add up to 1 (a draw between
// 0 and 1 must always find a row).
class WeightSums {
 public:
  static constexpr float kTolerance = 1e-4f;

  // The error text when the weights of rows [first, first + count) of
  // `rows`, read through `weight`, do not add up to 1.
  template <class Row, class Weight>
  static std::optional<std::string> AddUpToOne(const std::vector<const Row*>& rows, size_t first, size_t count,
                                               Weight Row::*weight, const char* what) {
    float sum = 0.0f;
    for (size_t i = first; i < first + count && i < rows.size(); ++i) sum += rows[i]->*weight;
    if (std::fabs(sum - 1.0f) <= kTolerance) return std::nullopt;
    return std::string(what) + " add up to " + std::to_string(sum) + ", not 1";
  }
};

}  // namespace QZ::Main
