#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace QZ {

// Arrays of numbers and texts in one entry of the engine's stored
// preferences: numbers joined with "|", texts with a separator (a line feed
// by default).
class PreferencesExtension {
 public:
  // An empty array stores the empty text and answers false.
  static bool SetIntArray(const std::string& key, const std::vector<int>& intArray);
  // Empty for a missing or empty entry. A part that is not an int32 is
  // logged and the whole entry reads as empty.
  static std::vector<int> GetIntArray(const std::string& key);
  // A missing key gives `defaultSize` copies of `defaultValue`.
  static std::vector<int> GetIntArray(const std::string& key, int defaultValue, int defaultSize);
  // A missing key gives the first `defaultSize` numbers of `defaultValue`.
  static std::vector<int> GetIntArrayDefaultInts(const std::string& key, const std::vector<int>& defaultValue,
                                                 int defaultSize);

  // An empty array stores nothing and answers false.
  static bool SetStringArray(const std::string& key, std::string_view separator,
                             const std::vector<std::string>& stringArray);
  static bool SetStringArray(const std::string& key, const std::vector<std::string>& stringArray);
  // Empty for a missing or empty entry.
  static std::vector<std::string> GetStringArray(const std::string& key, std::string_view separator);
  static std::vector<std::string> GetStringArray(const std::string& key);
  // A missing key gives `defaultSize` copies of `defaultValue`.
  static std::vector<std::string> GetStringArray(const std::string& key, std::string_view separator,
                                                 const std::string& defaultValue, int defaultSize);
  static std::vector<std::string> GetStringArray(const std::string& key, const std::string& defaultValue,
                                                 int defaultSize);
};

}  // namespace QZ
