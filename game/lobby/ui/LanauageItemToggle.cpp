/*
 * Shows one language on a toggle and passes taps on to the action given to Init. Init may run
 * before Awake, so both go through FindParts, which does its work once. The listener reads the
 * action and mode at tap time, so Init can be called again with other values.
 */
#include "game/lobby/ui/LanauageItemToggle.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/lobby/SettingManager.h"
#include "game/match/ui/FormFind.h"
#include "game/startup/localization/LocalizationManager.h"

namespace QZ::Main {

using FormFind::Get;

void LanauageItemToggle::FindParts() {
  if (found_) return;
  found_ = true;
  languageToggle = gameObject()->GetComponent<Engine::Toggle>();
  iconImage = Get<Engine::Image>(transform(), "Icon");
  lanauageText = Get<Engine::Text>(transform(), "Text");
  if (languageToggle) {
    languageToggle->onValueChanged.AddListener(
        [this](bool isOn) {
          // In a group, moving from one language to another turns the first off and the second on;
          // only the second is reported. A button reports both directions.
          if ((isAsButton || isOn) && toggleAction) toggleAction(this);
        },
        this);
  }
}

void LanauageItemToggle::Awake() { FindParts(); }

void LanauageItemToggle::Init(Framework::Language language, std::function<void(LanauageItemToggle*)> onValueChange,
                              Engine::ToggleGroup* group, bool isAsBtn) {
  FindParts();
  CurLanguage = language;
  if (lanauageText)
    lanauageText->SetText(LocalizationManager::FixString(SettingManager::Instance().DisplayName(language), language));
  toggleAction = std::move(onValueChange);
  if (languageToggle && group != nullptr) languageToggle->SetGroup(group);
  isAsButton = isAsBtn;
  if (isAsButton && languageToggle) {
    // The mark is hidden before it is detached, because afterwards the toggle no longer leads to
    // it.
    if (Engine::Graphic* mark = languageToggle->graphic()) mark->gameObject()->SetActive(false);
    languageToggle->SetGraphic(nullptr);
  }
}

}  // namespace QZ::Main
