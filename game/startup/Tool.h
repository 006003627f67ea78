#pragma once

#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Rect.h"
#include "runtime/core/JsonMapper.h"

namespace Engine {
class RectTransform;
}

namespace QZ::Main {

// Small helpers of the game: records to JSON and back through the JSON
// mapper, an in-place shuffle and the screen rectangle of a UI element.
class Tool {
 public:
  // The JSON mapper's text; "" for none.
  template <class T>
  static std::string Serialize(const T* value) {
    return value ? JsonMapper::ToJson(*value) : std::string();
  }
  // None for an empty text.
  template <class T>
  static std::optional<T> DeSerialize(const std::string& value) {
    if (value.empty()) return std::nullopt;
    return JsonMapper::ToObject<T>(value);
  }

  // For each index i, swaps it with an index drawn from 0 to count - 2
  // (when that is another index), with a fresh generator per call.
  template <class T>
  static std::vector<T>& Shuffle(std::vector<T>& original) {
    const std::size_t count = original.size();
    if (count < 2) return original;
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<std::size_t> draw(0, count - 2);
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t j = draw(random);
      if (j != i) std::swap(original[i], original[j]);
    }
    return original;
  }

  // The element's rectangle in screen points through the UI camera.
  static Engine::Rect RectTransToScreenPos(const Engine::RectTransform& rt);
};

}  // namespace QZ::Main
