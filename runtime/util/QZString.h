#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "framework/utility/CultureInfo.h"
#include "framework/utility/FormatException.h"
#include "framework/utility/NumberParse.h"
#include "framework/utility/TextFormat.h"
#include "runtime/core/JsonMapper.h"
#include "runtime/log/QZDebug.h"

namespace QZ {

// Text helpers of the framework runtime: the format wrappers every module
// uses, countdown texts and typed splitting of "|" and "&" separated texts.
// Splitting converts parts in the current culture (these texts are shown
// or typed, never stored).
class QZString {
 public:
  // Composite formatting through the framework's formatter. A malformed
  // format is logged and answered with the format text itself.
  template <typename... Args>
  static std::string Format(std::string_view format, const Args&... args) {
    try {
      return Framework::TextFormat::Format(format, args...);
    } catch (const Framework::FormatException& e) {
      QZDebug::Error(std::string("QZString.Format: ") + e.what() + " in \"" + std::string(format) + "\"");
      return std::string(format);
    }
  }

  template <class T>
  static std::string ToJson(const T& obj) {
    return JsonMapper::ToJson(obj);
  }
  template <class T>
  static T ToObject(std::string_view json) {
    return JsonMapper::ToObject<T>(json);
  }

  // "hh:mm:ss" with unbounded hours; "00:00:00" for 0 or less.
  static std::string GetHourAndMinAndSec(int64_t second);
  // "mm:ss" of what is left after whole hours.
  static std::string GetMinAndSec(int64_t second);
  // "d天 hh:mm:ss".
  static std::string GetDayAndHourAndMinAndSec(int64_t second);

  // A text part as T (text, bool or a number in the current culture).
  template <class T>
  static std::optional<T> Convert(std::string_view part) {
    const auto& culture = Framework::CultureInfo::Current();
    if constexpr (std::is_same_v<T, std::string>) {
      return std::string(part);
    } else if constexpr (std::is_same_v<T, bool>) {
      return Framework::NumberParse::ParseBool(part);
    } else if constexpr (std::is_same_v<T, int>) {
      return Framework::NumberParse::ParseInt(part, culture);
    } else if constexpr (std::is_same_v<T, int64_t>) {
      return Framework::NumberParse::ParseInt64(part, culture);
    } else if constexpr (std::is_same_v<T, float>) {
      return Framework::NumberParse::ParseFloat(part, culture);
    } else {
      static_assert(std::is_same_v<T, double>, "QZString converts to text, bool, int, long, float or double");
      return Framework::NumberParse::ParseDouble(part, culture);
    }
  }

  // Split at `separator`, empty parts kept. A part that does not convert
  // is logged and becomes T's default.
  static std::vector<std::string> Split(std::string_view str, std::string_view separator);
  template <class T>
  static std::optional<std::vector<T>> ToArray(std::string_view str, std::string_view separator = "|") {
    if (str.empty()) return std::nullopt;
    std::vector<T> out;
    for (const auto& part : Split(str, separator)) out.push_back(ConvertOrDefault<T>(part));
    return out;
  }
  // Each part maps to its 1-based position (a repeated part keeps its first).
  template <class T>
  static std::map<T, int> ToDictionary(std::string_view str, std::string_view separator = "|") {
    std::map<T, int> out;
    if (str.empty()) return out;
    int position = 0;
    for (const auto& part : Split(str, separator)) out.emplace(ConvertOrDefault<T>(part), ++position);
    return out;
  }
  // "a|1&b|2": the pieces that TryGetKeyVal accepts, in order.
  template <class T1, class T2>
  static std::vector<std::pair<T1, T2>> ToKeyValArray(std::string_view str) {
    std::vector<std::pair<T1, T2>> out;
    for (const auto& piece : Split(str, "&")) {
      std::pair<T1, T2> kv;
      if (TryGetKeyVal(piece, kv)) out.push_back(std::move(kv));
    }
    return out;
  }
  template <class T1, class T2>
  static bool TryGetKeyVal(std::string_view str, std::pair<T1, T2>& keyValue) {
    const auto parts = Split(str, "|");
    std::optional<T1> key;
    std::optional<T2> value;
    if (parts.size() == 2 && (key = Convert<T1>(parts[0])) && (value = Convert<T2>(parts[1]))) {
      keyValue = {std::move(*key), std::move(*value)};
      return true;
    }
    Engine::Debug::LogError("StringUtils.GetArray.keyValue.count is error");
    return false;
  }

 private:
  template <class T>
  static T ConvertOrDefault(const std::string& part) {
    if (auto v = Convert<T>(part)) return *v;
    QZDebug::Error("QZString: cannot convert \"" + part + "\"");
    return T{};
  }
};

}  // namespace QZ
