#pragma once

#include <any>
#include <string>

#include "engine/core/Object.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace QZ::Main {

class LanauageItemToggle;
class ToggleItem;

// The settings screen: sound, music and vibration switches, the current
// language (opens the language choice) and a test button that copies the
// device and login ids for support.
class SettingForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(SettingForm)
  SettingForm() = default;

  void RefreshUI();
  void OnTestClick();
  // Opens the advert mediation debugger on a device of the test list.
  void CheckDebugDeviceIds();
  void OnLanauageChange();

  // "DeviceId:<id> \n LoginId:<id>".
  static std::string CopyText(const std::string& deviceId, const std::string& loginId);

 protected:
  SettingForm(const SettingForm& other) : MyVQXUGuiForm(other) {}

  void OnInit(const std::any& userData) override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;
  void RefreshTextUI() override { RefreshUI(); }

 private:
  Engine::Ref<Engine::Button> CloseBtn;
  Engine::Ref<Engine::Text> TitleText;
  Engine::Ref<Engine::Text> CloseText;
  Engine::Ref<LanauageItemToggle> LanauageToggleItem;
  Engine::Ref<ToggleItem> SoundItem;
  Engine::Ref<ToggleItem> MusicItem;
  Engine::Ref<ToggleItem> ShakeItem;
  Engine::Ref<Engine::Button> TestBtn;
};

}  // namespace QZ::Main
