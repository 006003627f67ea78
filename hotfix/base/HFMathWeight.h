#pragma once

#include <functional>
#include <vector>

#include "runtime/util/QZMath.h"

namespace QZ::Hotfix {

// Weighted choice of an index of a list: the weight of every element, in
// order, drawn with the main layer's weighted rule; -1 when nothing is chosen.
class HFMathWeight {
 public:
  template <class T>
  static int WeightRandom(const std::vector<T>& list, const std::function<int(const T&)>& weightOf) {
    return QZMath::WeightRandom(list, weightOf);
  }
  template <class T>
  static int WeightRandom(const std::vector<T>& list, const std::function<float(const T&)>& weightOf) {
    return QZMath::WeightRandom(list, weightOf);
  }
  template <class T>
  static int WeightRandomPI(const std::vector<T>& list, const std::function<int(const T&)>& predicate) {
    return QZMath::WeightRandomPI(list, predicate);
  }
};

}  // namespace QZ::Hotfix
