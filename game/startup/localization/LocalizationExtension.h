#pragma once

#include <any>
#include <string>

#include "runtime/config/QZLoadType.h"

namespace Framework {
class LocalizationComponent;
}

namespace QZ::Main {

struct LocalizationExtension {
  // Reads the dictionary at that asset path at priority 100; its success or
  // failure comes as the framework's dictionary events. The load type is
  // not used.
  static void LoadDictionary(Framework::LocalizationComponent* localizationComponent,
                             const std::string& dictionaryName, QZLoadType loadType, std::any userData = {});
};

}  // namespace QZ::Main
