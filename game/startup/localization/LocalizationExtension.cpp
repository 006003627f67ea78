/*
 * Forwards a dictionary load to the localization component, after checking its name.
 */
#include "game/startup/localization/LocalizationExtension.h"

#include "framework/localization/LocalizationComponent.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

void LocalizationExtension::LoadDictionary(Framework::LocalizationComponent* localizationComponent,
                                           const std::string& dictionaryName, QZLoadType /*loadType*/,
                                           std::any userData) {
  // An empty name ends here with a warning only, so no read starts; a null component is skipped
  // without even a warning.
  if (dictionaryName.empty()) {
    QZDebug::LogWarning("Dictionary name is invalid.");
    return;
  }
  if (localizationComponent != nullptr) localizationComponent->ReadData(dictionaryName, 100, std::move(userData));
}

}  // namespace QZ::Main
