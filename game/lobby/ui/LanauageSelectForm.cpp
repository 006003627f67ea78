/*
 * Builds a column of language toggles from a template on each open and applies the chosen one only
 * on confirmation. A tap merely records the item in SelectToggle; OnSureClick compares its
 * language with the current one, then switches, stores and reloads the dictionary before closing.
 * The items live from one RefreshUI to the next or until OnClose, and SelectToggle is reset along
 * with them so that it does not outlast its item.
 */
#include "game/lobby/ui/LanauageSelectForm.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SettingComponent.h"
#include "game/lobby/SettingManager.h"
#include "game/lobby/ui/LanauageItemToggle.h"
#include "game/match/ui/FormFind.h"
#include "runtime/config/GameEntryBase.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;

namespace {

constexpr float kItemGap = 20.0f;

// The items stand in a column from the template's place down.
void PlaceInColumn(const LanauageItemToggle& temp, LanauageItemToggle& item, int index) {
  // Items without a RectTransform on either side are left where they were created.
  const auto* from = dynamic_cast<const Engine::RectTransform*>(temp.transform());
  auto* to = dynamic_cast<Engine::RectTransform*>(item.transform());
  if (from == nullptr || to == nullptr) return;
  // With a template 80 high and the gap of 20, the step is 100, so index 2 stands 200 below the
  // template.
  const float step = from->sizeDelta().y + kItemGap;
  to->SetAnchoredPosition(from->anchoredPosition() - Engine::Vector2(0.0f, step * static_cast<float>(index)));
}

}  // namespace

// The copy constructor takes Temp over from the source form; this redirects it to the matching
// object of the clone.
void LanauageSelectForm::RemapRefs(const Engine::CloneMap& map) {
  MyVQXUGuiForm::RemapRefs(map);
  map.Remap(Temp);
}

void LanauageSelectForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = Get<Engine::Transform>(root, "Main");
  SureBtn = Get<Engine::Button>(root, "Main/ButtonArea/Confirm");
  CloseBtn = Get<Engine::Button>(root, "Main/Title/Btn_Close");
  Content = Get<Engine::Transform>(root, "Main/Content");
  Group = Get<Engine::ToggleGroup>(root, "Main/Content");
  Title_Text = Get<Engine::Text>(root, "Main/Title/Text");
  Sure_Text = Get<Engine::Text>(root, "Main/ButtonArea/Confirm/Text");
  if (SureBtn) SureBtn->onClick.AddListener([this] { OnSureClick(); }, this);
  if (CloseBtn) CloseBtn->onClick.AddListener([this] { OnCloseClick(); }, this);
  // The template itself stays hidden, so RefreshUI has to activate each copy.
  if (Temp) Temp->gameObject()->SetActive(false);
}

void LanauageSelectForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  RefreshUI();
}

void LanauageSelectForm::RefreshUI() {
  if (Title_Text) Title_Text->SetText(GetString("LanauageSelectForm.SelectLanguage"));
  if (Sure_Text) Sure_Text->SetText(GetString("LanauageSelectForm.Sure"));
  // Old items go first; otherwise each refresh would add a second column over the first.
  ClearItems();
  SelectToggle = nullptr;
  const Framework::LocalizationComponent* localization = GameEntryBase::Localization();
  if (!Temp || !Content) return;
  for (const Framework::Language language : SettingManager::LanguageFitter) {
    auto* item = Engine::Instantiate(*Temp.get(), Content.get());
    if (item == nullptr) continue;
    item->gameObject()->SetActive(true);
    // The list's size before the item is added serves as its index, so the first is 0 and a failed
    // copy leaves no gap in the column.
    PlaceInColumn(*Temp, *item, static_cast<int>(lanauageItemToggles.size()));
    item->Init(language, [this](LanauageItemToggle* chosen) { OnValueChange(chosen); }, Group.get(), false);
    lanauageItemToggles.emplace_back(item);
    // Marked without notice, so opening the form plays no tap sound and SelectToggle stays null.
    // Confirming without a tap then just closes the form.
    if (localization != nullptr && language == localization->language() && item->languageToggle)
      item->languageToggle->SetIsOnWithoutNotify(true);
  }
}

void LanauageSelectForm::OnValueChange(LanauageItemToggle* item) {
  PlayBtnSound(ButtonSoundId);
  SelectToggle = item;
}

void LanauageSelectForm::OnSureClick() {
  PlayBtnSound(ButtonSoundId);
  Framework::LocalizationComponent* localization = GameEntryBase::Localization();
  // Nothing is stored or reloaded when no item was tapped or the current language was tapped
  // again.
  if (SelectToggle && localization != nullptr && SelectToggle->CurLanguage != localization->language()) {
    localization->SetLanguage(SelectToggle->CurLanguage);
    if (Framework::SettingComponent* setting = GameEntryBase::Setting()) {
      // Stored under the language's fixed name, not the display name shown on the item.
      setting->SetString(SettingManager::LanguageKey, Framework::LanguageName(SelectToggle->CurLanguage));
      setting->Save();
    }
    // Loaded after SetLanguage so that the texts come from the new language.
    SettingManager::Instance().LoadDictionary("Default");
  }
  Close(true);
}

void LanauageSelectForm::ClearItems() {
  for (const Engine::Ref<LanauageItemToggle>& item : lanauageItemToggles) {
    // An item may already be gone with its parent, hence the test of each reference.
    if (item) Engine::Destroy(item->gameObject());
  }
  lanauageItemToggles.clear();
}

void LanauageSelectForm::OnClose(bool isShutdown, const std::any& userData) {
  ClearItems();
  SelectToggle = nullptr;
  MyVQXUGuiForm::OnClose(isShutdown, userData);
}

}  // namespace QZ::Main
