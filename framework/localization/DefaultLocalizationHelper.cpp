/*
 * Reads an XML dictionary and adds the strings of the current language to the localization
 * component. ReadPairs collects the pairs and reports bad input by throwing; ParseData turns that
 * into a warning and a false result.
 */
#include "framework/localization/DefaultLocalizationHelper.h"

#include <pugixml.hpp>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/base/Log.h"
#include "framework/localization/LocalizationComponent.h"

namespace Framework {

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

std::string RequiredAttribute(const pugi::xml_node& node, const char* name) {
  const pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) {
    throw std::runtime_error(std::string("element '") + node.name() + "' has no attribute '" + name + "'");
  }
  // An attribute that is present but empty passes; only a missing one throws.
  return attribute.value();
}

// Every (Key, Value) pair of the language's dictionaries, in document order.
Pairs ReadPairs(std::string_view text, const std::string& languageName) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) {
    throw std::runtime_error(std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset));
  }
  const pugi::xml_node root = document.child("Dictionaries");
  if (!root) throw std::runtime_error("the root element 'Dictionaries' is missing");

  Pairs pairs;
  for (const pugi::xml_node& dictionary : root.children("Dictionary")) {
    // The attribute is required before the comparison, so a dictionary without a Language fails
    // the whole document even if the wanted language is elsewhere in it.
    if (RequiredAttribute(dictionary, "Language") != languageName) continue;
    for (const pugi::xml_node& entry : dictionary.children("String")) {
      pairs.emplace_back(RequiredAttribute(entry, "Key"), RequiredAttribute(entry, "Value"));
    }
  }
  return pairs;
}

}  // namespace

bool DefaultLocalizationHelper::ParseData(LocalizationComponent& localization, std::string_view dictionaryString,
                                      const std::any& /*userData*/) {
  // Filled completely before the first AddRawString, so a missing attribute in the last entry
  // leaves nothing added.
  Pairs pairs;
  try {
    pairs = ReadPairs(dictionaryString, LanguageName(localization.language()));
  } catch (const std::exception& e) {
    Log::Warning(std::string("Can not parse dictionary data with exception '") + e.what() + "'.");
    return false;
  }
  for (const auto& [key, value] : pairs) {
    // There is no rollback: if the third of five pairs is refused, the first two stay and the last
    // two are never tried.
    if (!localization.AddRawString(key, value)) {
      Log::Warning("Can not add raw string with key '" + key + "' which may be invalid or duplicate.");
      return false;
    }
  }
  return true;
}

}  // namespace Framework
