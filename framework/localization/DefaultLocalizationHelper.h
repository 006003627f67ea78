#pragma once

#include "framework/localization/LocalizationHelperBase.h"

namespace Framework {

// The framework's dictionary reader, for XML dictionaries:
//   <Dictionaries>
//     <Dictionary Language="English">
//       <String Key="Common.Back" Value="Back" />
//     </Dictionary>
//   </Dictionaries>
// Only the Dictionary elements of the component's current language are read,
// in document order. A document that is not well formed, lacks the root or
// lacks a Language, Key or Value attribute adds nothing and fails with the
// warning "Can not parse dictionary data with exception '...'.". A refused
// string (a key already present) fails with a warning at that string; the
// strings before it stay added.
class DefaultLocalizationHelper : public LocalizationHelperBase {
 public:
  using LocalizationHelperBase::ParseData;
  bool ParseData(LocalizationComponent& localization, std::string_view dictionaryString,
                 const std::any& userData) override;
};

}  // namespace Framework
