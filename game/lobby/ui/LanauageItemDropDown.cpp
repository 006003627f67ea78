/*
 * Fills a dropdown with the display names of the languages that pass the filter and turns a picked
 * row back into a language by comparing its text. Init finds the child parts, builds the options
 * and works out the sorting order for the opened list; a later pick reaches Switch through the
 * dropdown's listener. Switch sets the language first and then loads the dictionary. Rows carry
 * only text, so the names shown must stay distinct for a pick to be resolved.
 */
#include "game/lobby/ui/LanauageItemDropDown.h"

#include <optional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationComponent.h"
#include "game/lobby/SettingManager.h"
#include "game/lobby/ui/DropDowmOverride.h"
#include "game/match/ui/FormFind.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

using FormFind::Get;
using Framework::Language;

namespace {

// Init walks the enum values from 1 up to this one; a language with a higher value would not be
// offered.
constexpr Language kLastSlot = Language::Korean;

}  // namespace

// Called from Start and from Init, since Init may come first. The flag keeps the listener from
// being added twice.
void LanauageItemDropDown::FindParts() {
  if (found_) return;
  found_ = true;
  Dropdown = Get<DropDowmOverride>(transform(), "Dropdown");
  TitleText = Get<Engine::Text>(transform(), "Title");
  if (!Dropdown) return;
  Dropdown->onValueChanged.AddListener([this](int index) { Switch(index); }, this);
  Dropdown->OnItemClick = [this] {
    // `sortorder` is read at the time of the click, so the value Init computes later still
    // applies.
    if (Engine::GameObject* list = Dropdown->dropdownList()) DropDowmOverride::SetSortingOrder(list, sortorder);
  };
  Dropdown->OnBlockerClick = [this](Engine::GameObject* blocker) {
    // One below the list, so the blocker covers the rest of the screen but not the rows.
    DropDowmOverride::SetSortingOrder(blocker, sortorder - 1);
  };
}

void LanauageItemDropDown::Start() { FindParts(); }

void LanauageItemDropDown::Init(const std::string& title, const std::string& defaultName,
                                std::function<void(int)> onValueChange) {
  FindParts();
  if (TitleText) TitleText->SetText(title);
  OnValueChange = std::move(onValueChange);
  if (!Dropdown) return;
  const SettingManager& manager = SettingManager::Instance();
  std::vector<Engine::Dropdown::OptionData> options;
  int selected = -1;
  for (int value = 1; value <= static_cast<int>(kLastSlot); ++value) {
    const auto slot = static_cast<Language>(value);
    if (SettingManager::IsFilter(slot)) continue;
    const std::string name = manager.DisplayName(slot);
    // The position in `options`, not the enum value: filtered languages leave no row. The first
    // equal name wins.
    if (name == defaultName && selected < 0) selected = static_cast<int>(options.size());
    options.emplace_back(name);
  }
  Dropdown->SetOptions(std::move(options));
  // Without notice, since a normal change would run Switch during setup.
  if (selected >= 0) Dropdown->SetValueWithoutNotify(selected);
  if (Engine::Transform* templ = Dropdown->transform()->Find("Template")) {
    // A template canvas at order 1000 gives 1500 for the list and 1499 for the blocker. Without a
    // canvas the former value stays.
    if (auto* canvas = templ->gameObject()->GetComponent<Engine::Canvas>()) sortorder = canvas->sortingOrder() + 500;
  }
}

void LanauageItemDropDown::Switch(int index) {
  Framework::LocalizationComponent* localization = GameEntryBase::Localization();
  if (!Dropdown || localization == nullptr || index < 0 || index >= static_cast<int>(Dropdown->options().size()))
    return;
  const std::string& text = Dropdown->options()[static_cast<size_t>(index)].text;
  QZDebug::LogError("修改前语言：" + Framework::LanguageName(localization->language()) + "，修改后语言：" + text);
  const SettingManager& manager = SettingManager::Instance();
  std::optional<Language> chosen;
  // There is no break, so if two entries share a name the last one visited is taken.
  for (const auto& [slot, name] : manager.lanauages) {
    if (name == text) chosen = slot;
  }
  // Text that matches no display name is tried against the plain language names.
  if (!chosen) {
    for (const Language slot : SettingManager::LanguageFitter) {
      if (Framework::LanguageName(slot) == text) {
        chosen = slot;
        break;
      }
    }
  }
  if (!chosen) return;
  localization->SetLanguage(*chosen);
  SettingManager::Instance().LoadDictionary("Default");
}

}  // namespace QZ::Main
