#pragma once

#include <any>
#include <cstdint>
#include <span>
#include <string_view>

namespace Framework {

class LocalizationComponent;

// Turns a dictionary file into raw strings of the localization component.
// Returns false when the dictionary cannot be read or a string is refused.
class LocalizationHelperBase {
 public:
  virtual ~LocalizationHelperBase() = default;

  virtual bool ParseData(LocalizationComponent& localization, std::string_view dictionaryString,
                         const std::any& userData) = 0;
  // A binary dictionary; by default its bytes are read as UTF-8 text.
  virtual bool ParseData(LocalizationComponent& localization, std::span<const uint8_t> dictionaryBytes,
                         const std::any& userData) {
    return ParseData(localization,
                     std::string_view(reinterpret_cast<const char*>(dictionaryBytes.data()), dictionaryBytes.size()),
                     userData);
  }
};

}  // namespace Framework
