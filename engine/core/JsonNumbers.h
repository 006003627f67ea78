#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>

namespace Engine {

namespace Detail {

// n as T when it survives the round trip with its sign.
template <class T, class N>
std::optional<T> NarrowInteger(N n) {
  const T t = static_cast<T>(n);
  if (static_cast<N>(t) != n || (t < T{}) != (n < N{})) return std::nullopt;
  return t;
}

}  // namespace Detail

// A JSON number as T, or nothing when it is not a number or does not fit T:
// NaN or infinity, a fraction for an integer type, or a value beyond T's
// range. Converting such values directly would be undefined behaviour.
// Whole numbers written as floats (3.0) are accepted for integer types; for
// float, doubles that round to the largest float are still taken.
template <class T, class Json>
std::optional<T> NumberAs(const Json& j) {
  static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
  if (!j.is_number()) return std::nullopt;
  if constexpr (std::is_integral_v<T>) {
    // Unsigned first: the JSON library counts those as integers too.
    if (j.is_number_unsigned()) return Detail::NarrowInteger<T>(j.template get<uint64_t>());
    if (j.is_number_integer()) return Detail::NarrowInteger<T>(j.template get<int64_t>());
    const double d = j.template get<double>();
    // T's range is [lowest, limit): both ends are powers of two, exact as doubles.
    const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
    const double lowest = std::is_signed_v<T> ? -limit : 0.0;
    if (!std::isfinite(d) || d != std::trunc(d) || d < lowest || d >= limit) return std::nullopt;
    return static_cast<T>(d);
  } else {
    const double d = j.template get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    if constexpr (sizeof(T) < sizeof(double)) {
      constexpr T max = std::numeric_limits<T>::max();
      // Half a step above the largest T still rounds to it.
      const double roundsToMax =
          max + std::ldexp(1.0, std::numeric_limits<T>::max_exponent - std::numeric_limits<T>::digits - 1);
      if (std::fabs(d) >= roundsToMax) return std::nullopt;
      if (std::fabs(d) > max) return d < 0 ? -max : max;
    }
    return static_cast<T>(d);
  }
}

}  // namespace Engine
