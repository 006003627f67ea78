/*
 * Parses dictionary XML and adds the current language's strings to the localization component.
 * Faults in the text are thrown as exceptions inside ParseData, which turns them into a warning
 * and a false result.
 */
#include "game/startup/localization/XmlLocalizationHelper.h"

#include <pugixml.hpp>

#include <stdexcept>
#include <string>

#include "framework/localization/LocalizationComponent.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

namespace {

std::string Attribute(const pugi::xml_node& node, const char* name) {
  const pugi::xml_attribute attribute = node.attribute(name);
  // Only an absent attribute throws; one that is present but empty is returned as "".
  if (!attribute) throw std::runtime_error(std::string("element '") + node.name() + "' has no attribute '" + name + "'");
  return attribute.value();
}

}  // namespace

bool XmlLocalizationHelper::ParseData(Framework::LocalizationComponent& localization,
                                      std::string_view dictionaryString, const std::any& /*userData*/) {
  try {
    const std::string languageName = Framework::LanguageName(localization.language());
    pugi::xml_document document;
    // The length is passed explicitly, so the view need not end in a null character.
    const pugi::xml_parse_result parsed = document.load_buffer(dictionaryString.data(), dictionaryString.size());
    if (!parsed) throw std::runtime_error(parsed.description());
    const pugi::xml_node root = document.child("Dictionaries");
    if (!root) throw std::runtime_error("the root element 'Dictionaries' is missing");
    for (const pugi::xml_node& dictionary : root.children("Dictionary")) {
      // A dictionary without a Language attribute fails the whole read, even if an earlier one
      // matched. When no dictionary matches, nothing is added and the result is still true.
      if (Attribute(dictionary, "Language") != languageName) continue;
      for (const pugi::xml_node& entry : dictionary.children("String")) {
        const std::string key = Attribute(entry, "Key");
        if (!localization.AddRawString(key, Attribute(entry, "Value"))) {
          QZDebug::LogWarning("Can not add raw string with key '" + key + "' which may be invalid or duplicate.");
          return false;
        }
      }
    }
    return true;
  } catch (const std::exception& e) {
    QZDebug::LogWarning(std::string("Can not parse dictionary data with exception '") + e.what() + "'.");
    return false;
  }
}

}  // namespace QZ::Main
