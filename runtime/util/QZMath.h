#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"

namespace QZ {

// Random ranges and weighted choices on the engine's random generator, and
// small distance helpers.
//
// Two weighted rules are used in the game and must not be swapped:
//   * WeightRandom (hot-update code): draw in [0, sum) for int weights (in
//     [0, sum] for float weights), subtract each weight in order and take
//     the first index where the remainder drops below zero; -1 when none
//     (an empty list, a zero sum, or a float draw equal to the sum);
//   * TableWeightChoice (content-table rows): draw a float in [0, sum], add
//     the weights in table order and take the first row whose running sum
//     reaches the draw; a row of weight 0 at the front is taken on a draw
//     of exactly 0.
class QZMath {
 public:
  static int RandomRange(int iMin, int iMax);  // [iMin, iMax)
  static int RandomRange(int iMax);
  static float RandomFloatRange(float iMin, float iMax);  // [iMin, iMax]
  static float RandomFloatRange(float iMax);

  static int WeightRandom(const std::vector<int>& weights);
  static int WeightRandom(const std::vector<float>& weights);
  template <class T>
  static int WeightRandom(const std::vector<T>& list, const std::function<int(const T&)>& weightOf) {
    return WeightRandom(Weights<int>(list, weightOf));
  }
  template <class T>
  static int WeightRandom(const std::vector<T>& list, const std::function<float(const T&)>& weightOf) {
    return WeightRandom(Weights<float>(list, weightOf));
  }
  template <class T>
  static int WeightRandomPI(const std::vector<T>& list, const std::function<int(const T&)>& weightOf) {
    return WeightRandom(Weights<int>(list, weightOf));
  }

  // The table rule; -1 for an empty list.
  static int TableWeightChoice(const std::vector<float>& weights);
  // The table rule with a given draw: the first row whose running sum
  // reaches `draw`, or -1 when the draw lies above the last running sum.
  static int TableWeightPick(const std::vector<float>& weights, float draw);

  // Where the ray of the main camera through the screen point meets the
  // plane z = 0. Without a main camera (logged), or for a ray parallel to
  // the plane, the point where the ray starts.
  static Engine::Vector3 GetWorldPos(const Engine::Vector3& screenPos);

  static float Distance(const Engine::Vector3& p1, const Engine::Vector3& p2);
  static float Distance(const std::vector<Engine::Vector3>& points);
  // Degrees of p2 - p1 in the x/y plane.
  static float Atan2(const Engine::Vector3& p1, const Engine::Vector3& p2);

 private:
  template <class W, class T, class F>
  static std::vector<W> Weights(const std::vector<T>& list, const F& weightOf) {
    std::vector<W> weights;
    weights.reserve(list.size());
    for (const auto& e : list) weights.push_back(weightOf(e));
    return weights;
  }
};

// The same weighted choices under the name the hot-update code uses.
class WeightRandomUtility {
 public:
  static int WeightRandom(const std::vector<int>& weights) { return QZMath::WeightRandom(weights); }
  static int WeightRandom(const std::vector<float>& weights) { return QZMath::WeightRandom(weights); }
  template <class T>
  static int WeightRandom(const std::vector<T>& list, const std::function<int(const T&)>& weightOf) {
    return QZMath::WeightRandom(list, weightOf);
  }
  template <class T>
  static int WeightRandom(const std::vector<T>& list, const std::function<float(const T&)>& weightOf) {
    return QZMath::WeightRandom(list, weightOf);
  }
  template <class T>
  static int WeightRandomPI(const std::vector<T>& list, const std::function<int(const T&)>& weightOf) {
    return QZMath::WeightRandomPI(list, weightOf);
  }
};

}  // namespace QZ
