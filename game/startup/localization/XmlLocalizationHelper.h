#pragma once

#include "framework/localization/DefaultLocalizationHelper.h"

namespace QZ::Main {

// The game's dictionary reader: the "String" pairs of every "Dictionary"
// of the current language, added in document order. A refused pair (a key
// already there) stops the read with false; so does any fault of the XML
// (malformed text, a missing root or attribute). The pairs added before
// the fault stay.
class XmlLocalizationHelper : public Framework::DefaultLocalizationHelper {
 public:
  using DefaultLocalizationHelper::ParseData;
  bool ParseData(Framework::LocalizationComponent& localization, std::string_view dictionaryString,
                 const std::any& userData) override;
};

}  // namespace QZ::Main
