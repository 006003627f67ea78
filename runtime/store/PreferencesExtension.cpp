/*
 * Packs a list into one preference text and splits it again on reading. Overloads without a
 * separator pass on the line feed, and those with defaults ask HasKey first, so a default stands
 * in only for a missing key, not for an entry that is empty or unreadable.
 */
#include "runtime/store/PreferencesExtension.h"

#include <algorithm>

#include "engine/platform/Preferences.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/InvariantNumber.h"
#include "runtime/util/QZString.h"

namespace QZ {

namespace {

constexpr std::string_view kLineFeed = "\n";

// Negative sizes become 0; a plain cast would turn -1 into the largest size_t, and the vector
// constructor would throw.
size_t Size(int count) { return count > 0 ? static_cast<size_t>(count) : 0; }

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string joined;
  // Parts are joined without escaping, so no part may contain the separator: with "|", the single
  // text "a|b" would come back as "a" and "b".
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) joined.append(separator);
    joined.append(parts[i]);
  }
  return joined;
}

}  // namespace

bool PreferencesExtension::SetIntArray(const std::string& key, const std::vector<int>& intArray) {
  std::vector<std::string> parts;
  for (int n : intArray) parts.push_back(std::to_string(n));
  // The numbers 3, 0, -7 are stored as "3|0|-7". The write also happens for an empty array, which
  // replaces an older list.
  Engine::Preferences::SetString(key, Join(parts, "|"));
  return !intArray.empty();
}

std::vector<int> PreferencesExtension::GetIntArray(const std::string& key) {
  const std::string text = Engine::Preferences::GetString(key);
  std::vector<int> numbers;
  if (text.empty()) return numbers;
  for (const auto& part : QZString::Split(text, "|")) {
    const auto n = InvariantNumber::Parse<int>(part);
    if (!n) {
      QZDebug::Error("PreferencesExtension: the entry " + key + " is not a list of numbers");
      // Numbers already read are dropped as well: "4|x|6" gives an empty list, not just 4.
      return {};
    }
    numbers.push_back(*n);
  }
  return numbers;
}

std::vector<int> PreferencesExtension::GetIntArray(const std::string& key, int defaultValue, int defaultSize) {
  if (Engine::Preferences::HasKey(key)) return GetIntArray(key);
  return std::vector<int>(Size(defaultSize), defaultValue);
}

std::vector<int> PreferencesExtension::GetIntArrayDefaultInts(const std::string& key,
                                                              const std::vector<int>& defaultValue, int defaultSize) {
  if (Engine::Preferences::HasKey(key)) return GetIntArray(key);
  // The smaller count keeps the end iterator inside defaultValue: asking for 5 out of 3 numbers
  // gives 3, with no padding.
  const size_t count = std::min(Size(defaultSize), defaultValue.size());
  return std::vector<int>(defaultValue.begin(), defaultValue.begin() + static_cast<std::ptrdiff_t>(count));
}

bool PreferencesExtension::SetStringArray(const std::string& key, std::string_view separator,
                                          const std::vector<std::string>& stringArray) {
  // Unlike SetIntArray, an empty array leaves the previous list in the entry.
  if (stringArray.empty()) return false;
  Engine::Preferences::SetString(key, Join(stringArray, separator));
  return true;
}

bool PreferencesExtension::SetStringArray(const std::string& key, const std::vector<std::string>& stringArray) {
  return SetStringArray(key, kLineFeed, stringArray);
}

std::vector<std::string> PreferencesExtension::GetStringArray(const std::string& key, std::string_view separator) {
  const std::string text = Engine::Preferences::GetString(key);
  // A list holding one empty string is stored as the empty text too, so it also reads back as an
  // empty list.
  if (text.empty()) return {};
  return QZString::Split(text, separator);
}

std::vector<std::string> PreferencesExtension::GetStringArray(const std::string& key) {
  return GetStringArray(key, kLineFeed);
}

std::vector<std::string> PreferencesExtension::GetStringArray(const std::string& key, std::string_view separator,
                                                              const std::string& defaultValue, int defaultSize) {
  if (Engine::Preferences::HasKey(key)) return GetStringArray(key, separator);
  return std::vector<std::string>(Size(defaultSize), defaultValue);
}

std::vector<std::string> PreferencesExtension::GetStringArray(const std::string& key, const std::string& defaultValue,
                                                              int defaultSize) {
  return GetStringArray(key, kLineFeed, defaultValue, defaultSize);
}

}  // namespace QZ
