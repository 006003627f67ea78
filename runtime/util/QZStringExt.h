#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/util/QZString.h"

namespace QZ {

// Small string extensions.
class QZStringExt {
 public:
  static bool IsNullOrEmpty(std::string_view target) { return target.empty(); }
  // Every backslash + "n" becomes a line feed.
  static std::string ToWrap(std::string_view target);
  // Every backslash + "u3000" becomes the ideographic space U+3000.
  static std::string ToBlank(std::string_view target);
  static std::string RemoveWhitespace(std::string_view target);
  static std::vector<int> AllIndexOf(std::string_view target, char value);
  template <class T>
  static std::vector<T> ToArray(std::string_view target, std::string_view separator = "|") {
    return QZString::ToArray<T>(target, separator).value_or(std::vector<T>{});
  }
  template <class T>
  static std::map<T, int> ToDictionary(std::string_view target, std::string_view separator = "|") {
    return QZString::ToDictionary<T>(target, separator);
  }
};

// "<color=#RRGGBB>text</color>", a rich-text colour tag.
class WrapColorUtility {
 public:
  static std::string WrapColor(std::string_view str, std::string_view color) {
    return "<color=#" + std::string(color) + ">" + std::string(str) + "</color>";
  }
};

class ControlUtils {
 public:
  // Split at "," without empty parts.
  static std::vector<std::string> GetStrList(std::string_view data);
  template <class F1, class F2>
  static void BoolCallback(bool flag, F1&& trueCallback, F2&& falseCallback) {
    if (flag) {
      if (trueCallback) trueCallback();
    } else if (falseCallback) {
      falseCallback();
    }
  }
};

}  // namespace QZ
