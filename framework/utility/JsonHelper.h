#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace Framework {

// JSON values keep their members in the order they were read or added: key
// order is part of every stored and sent text.
using Json = nlohmann::ordered_json;

// Thin helpers over nlohmann-json that never throw into the caller.
class JsonHelper {
 public:
  // The value of `text`, or no value after a logged warning naming `context`.
  static std::optional<Json> Parse(std::string_view text, std::string_view context = {});

  // Compact text ("{"a":1,"b":[true,null]}"): no spaces or line breaks, keys
  // in order, non-ASCII text written as UTF-8. Invalid UTF-8 in a string is
  // written as U+FFFD instead of failing.
  static std::string Dump(const Json& value);

  // The member `key` of an object; null when `object` is not an object or has no such member.
  static const Json* Find(const Json& object, std::string_view key);

  // The member `key` as a T, or `fallback` when it is missing or of another
  // kind: bool needs a JSON bool, an integer type an integral number that
  // fits, a floating type any number, std::string a string.
  template <typename T>
  static T Get(const Json& object, std::string_view key, T fallback);

  // A double that holds the shortest decimal text of `value`, so that a float
  // member is written as 0.7 and not as 0.699999988079071.
  static double FromFloat(float value);
};

template <typename T>
T JsonHelper::Get(const Json& object, std::string_view key, T fallback) {
  const Json* member = Find(object, key);
  if (member == nullptr) return fallback;
  if constexpr (std::is_same_v<T, bool>) {
    return member->is_boolean() ? member->get<bool>() : fallback;
  } else if constexpr (std::is_integral_v<T>) {
    if (member->is_number_unsigned()) {
      const auto value = member->get<uint64_t>();
      return value <= static_cast<uint64_t>(std::numeric_limits<T>::max()) ? static_cast<T>(value) : fallback;
    }
    if (member->is_number_integer()) {
      const auto value = member->get<int64_t>();
      const bool fits = std::is_signed_v<T> ? value >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                                                  value <= static_cast<int64_t>(std::numeric_limits<T>::max())
                                            : value >= 0 && static_cast<uint64_t>(value) <= std::numeric_limits<T>::max();
      return fits ? static_cast<T>(value) : fallback;
    }
    return fallback;
  } else if constexpr (std::is_floating_point_v<T>) {
    return member->is_number() ? member->get<T>() : fallback;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return member->is_string() ? member->get<std::string>() : fallback;
  } else {
    static_assert(std::is_same_v<T, Json>, "JsonHelper::Get reads bool, numbers, std::string or Json");
    return *member;
  }
}

}  // namespace Framework
