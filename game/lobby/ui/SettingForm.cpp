/*
 * Drives the settings screen, with saved preferences as the source of the switch states. OnInit
 * finds the widgets and connects the buttons, and RefreshUI, which also serves as the form's
 * RefreshTextUI, writes the texts and sets up the items again with their current values. Flipping
 * a switch saves the new value at once, and for sound and music also mutes or unmutes the sound
 * group. The test button copies the ids and may open the advert debug page.
 */
#include "game/lobby/ui/SettingForm.h"

#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SettingComponent.h"
#include "game/lobby/SettingManager.h"
#include "game/lobby/ui/LanauageItemToggle.h"
#include "game/lobby/ui/ToggleItem.h"
#include "game/match/PlayerManager.h"
#include "game/match/ui/FormFind.h"
#include "game/platform/QZApplovinMaxManager.h"
#include "game/startup/sound/SoundExtension.h"
#include "game/startup/ui/GameForms.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/log/LogRedactor.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;

namespace {

// Without a config component the id is empty, which CheckDebugDeviceIds treats as no match.
std::string DeviceId() {
  const QZConfigComponent* config = GameEntryBase::QZConfig();
  return config != nullptr ? config->DeviceUniqueIdentifier() : std::string();
}

// The fallback covers a missing setting component and is also passed on to the component's own
// lookup.
bool GetBool(const char* key, bool fallback) {
  const Framework::SettingComponent* setting = GameEntryBase::Setting();
  return setting != nullptr ? setting->GetBool(key, fallback) : fallback;
}

// Without a setting component the new value is not saved, though the mute callbacks still go on to
// call SoundExtension.
void SetBool(const char* key, bool value) {
  if (Framework::SettingComponent* setting = GameEntryBase::Setting()) setting->SetBool(key, value);
}

// A mute switch: on means the sound group plays.
void MuteSwitch(ToggleItem* item, const std::string& title, const char* key, const char* group) {
  // The captured key and group are bare pointers used on later clicks, so they have to point to
  // text that outlives the item, such as string literals.
  if (item == nullptr) return;
  // The stored value means muted, so it is inverted for the switch: a saved true shows off, and
  // the fallback false shows on. The first callback, for switching on, therefore stores false.
  item->Init(
      title, !GetBool(key, false),
      [key, group] {
        SetBool(key, false);
        SoundExtension::Mute(GameEntryBase::Sound(), group, false);
      },
      [key, group] {
        SetBool(key, true);
        SoundExtension::Mute(GameEntryBase::Sound(), group, true);
      });
}

}  // namespace

std::string SettingForm::CopyText(const std::string& deviceId, const std::string& loginId) {
  return "DeviceId:" + deviceId + " \n LoginId:" + loginId;
}

void SettingForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = Get<Engine::Transform>(root, "Content");
  CloseBtn = Get<Engine::Button>(root, "Content/CloseBtn");
  CloseText = Get<Engine::Text>(root, "Content/CloseBtn/Text");
  TitleText = Get<Engine::Text>(root, "Content/Bg/TitleBg/Title");
  LanauageToggleItem = Get<LanauageItemToggle>(root, "Content/LanauageItemToggle");
  SoundItem = Get<ToggleItem>(root, "Content/SoundItem");
  MusicItem = Get<ToggleItem>(root, "Content/MusicItem");
  ShakeItem = Get<ToggleItem>(root, "Content/ShakeItem");
  TestBtn = Get<Engine::Button>(root, "Content/TestButton");
  if (CloseBtn) CloseBtn->onClick.AddListener([this] { OnCloseClick(); }, this);
  if (TestBtn) TestBtn->onClick.AddListener([this] { OnTestClick(); }, this);
}

void SettingForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  MyVQXUGuiForm::OnDepthChanged(uiGroupDepth, depthInUIGroup);
}

void SettingForm::RefreshUI() {
  if (TitleText) TitleText->SetText(GetString("Setting.Title"));
  if (CloseText) CloseText->SetText(GetString("Common.Back"));
  if (LanauageToggleItem) {
    const Framework::LocalizationComponent* localization = GameEntryBase::Localization();
    // English stands in when there is no localization component, so the item still gets a language
    // to show.
    const Framework::Language current =
        localization != nullptr ? localization->language() : Framework::Language::English;
    LanauageToggleItem->Init(
        current,
        [](LanauageItemToggle*) {
          GameForms::Open(UIFormId::LanauageSelectForm, {}, UiFormOpenType::Immediately);
        },
        nullptr, true);
  }
  MuteSwitch(SoundItem.get(), GetString("Setting.Sound"), SettingManager::SoundMutedKey, "Sound");
  MuteSwitch(MusicItem.get(), GetString("Setting.Music"), SettingManager::MusicMutedKey, "Music");
  if (ShakeItem) {
    ShakeItem->Init(
        GetString("Setting.Shake"), GetBool(SettingManager::ShakeKey, false),
        [] { SetBool(SettingManager::ShakeKey, true); }, [] { SetBool(SettingManager::ShakeKey, false); });
  }
}

void SettingForm::OnTestClick() {
  // The clipboard gets both ids in full, in contrast to the log, where the device id is masked.
  Engine::Device::SetClipboardText(CopyText(DeviceId(), PlayerManager::Instance().UserData().mLoginId));
  GameForms::Open(UIFormId::MsgDialogForm, std::string("Copy Success!"), UiFormOpenType::Immediately);
  CheckDebugDeviceIds();
}

void SettingForm::CheckDebugDeviceIds() {
  const std::string deviceId = DeviceId();
  // The device id is personal: only its last characters reach the log.
  QZDebug::Log("DeviceUniqueIdentifier:" + LogRedactor::Mask(deviceId));
  QZConfigComponent* config = GameEntryBase::QZConfig();
  // The empty check keeps a device without an id from matching an empty entry in the test list.
  if (config == nullptr || deviceId.empty()) return;
  for (const auto& [name, id] : config->TestDeviceIds()) {
    if (id == deviceId) {
      // One match is enough; returning here avoids opening the page again for a device listed
      // under two names.
      QZApplovinMaxManager::Instance().ShowDebugPage();
      return;
    }
  }
}

void SettingForm::OnLanauageChange() { GameForms::Open(UIFormId::SettingForm, {}, UiFormOpenType::Immediately); }

}  // namespace QZ::Main
