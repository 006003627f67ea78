/*
 * Offers the country rows as dropdown options and stores the chosen one in the profile. Init
 * builds one option per row in table order, so an option index is also a row index. Awake, Init
 * and ValueChange all call FindParts first, so it does not matter which of them runs earliest.
 */
#include "game/lobby/ui/CountryDropDown.h"

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/lobby/PersonCenterManager.h"
#include "game/lobby/ui/DropDowmOverride.h"
#include "game/match/PlayerManager.h"
#include "game/match/ui/FormFind.h"
#include "game/startup/widgets/SpriteList.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

using FormFind::Get;

void CountryDropDown::FindParts() {
  if (found_) return;
  // Set before the search, so the listener is added once and a missing part is not looked for
  // again.
  found_ = true;
  Dropdown = Get<DropDowmOverride>(transform(), "Dropdown");
  SpriteList = gameObject()->GetComponent<QZ::Main::SpriteList>();
  SelectImage = Get<Engine::Image>(transform(), "Dropdown/Image");
  if (!Dropdown) return;
  Dropdown->onValueChanged.AddListener([this](int index) { ValueChange(index); }, this);
  // The open list appears only with a click, so its order is set at that point, if there is a
  // list.
  Dropdown->OnItemClick = [this] {
    if (Engine::GameObject* list = Dropdown->dropdownList()) DropDowmOverride::SetSortingOrder(list, sortorder);
  };
  Dropdown->OnBlockerClick = [this](Engine::GameObject* blocker) {
    // One below the list, so the blocker covers what lies behind but not the options.
    DropDowmOverride::SetSortingOrder(blocker, sortorder - 1);
  };
}

void CountryDropDown::Awake() { FindParts(); }

void CountryDropDown::Init(const std::string& defaultName, std::function<void(int)> onValueChange) {
  FindParts();
  OnValueChange = std::move(onValueChange);
  if (!Dropdown) return;
  std::vector<Engine::Dropdown::OptionData> options;
  int selected = -1;
  for (const QZCountryInfo* row : PersonCenterManager::Instance().QZCountryInfos) {
    Engine::Sprite* flag = SpriteList ? SpriteList->GetSprite(std::to_string(row->Id())) : nullptr;
    // The first of several rows with the same name wins; with no match the dropdown keeps its
    // value and the image its sprite.
    if (row->CountryName == defaultName && selected < 0) {
      selected = static_cast<int>(options.size());
      if (SelectImage && flag != nullptr) SelectImage->SetSprite(flag);
    }
    options.emplace_back(row->CountryName, flag);
  }
  Dropdown->SetOptions(std::move(options));
  // A notifying set would run ValueChange and store the country again just by showing it.
  if (selected >= 0) Dropdown->SetValueWithoutNotify(selected);
  if (Engine::Transform* templ = Dropdown->transform()->Find("Template")) {
    // A template canvas at order 20 puts the list at 520 and the blocker at 519.
    if (auto* canvas = templ->gameObject()->GetComponent<Engine::Canvas>()) sortorder = canvas->sortingOrder() + 500;
  }
}

void CountryDropDown::ValueChange(int index) {
  FindParts();
  if (!Dropdown || index < 0 || index >= static_cast<int>(Dropdown->options().size())) return;
  const PersonCenterManager& manager = PersonCenterManager::Instance();
  // The id is found by the option's text, while the flag below is found by its index.
  const int countryId = manager.GetCountryID(Dropdown->options()[static_cast<size_t>(index)].text);
  if (index < static_cast<int>(manager.QZCountryInfos.size()) && SpriteList && SelectImage) {
    if (Engine::Sprite* flag = SpriteList->GetSprite(std::to_string(manager.QZCountryInfos[static_cast<size_t>(index)]->Id())))
      SelectImage->SetSprite(flag);
  }
  QZDebug::LogError("修改前国家：" + std::to_string(PlayerManager::Instance().UserData().country) + "，修改后国家：" +
                    std::to_string(countryId));
  PlayerManager::Instance().SetCountry(countryId);
  // Called last, so the listener already finds the new country stored.
  if (OnValueChange) OnValueChange(index);
}

}  // namespace QZ::Main
