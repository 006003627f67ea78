/*
 * Looks the settings component up on every call instead of keeping a pointer that could go stale.
 */
#include "hotfix/setting/HFSettingComponent.h"

#include "framework/base/FrameworkException.h"
#include "runtime/config/GameEntryBase.h"

namespace QZ::Hotfix {

Framework::SettingComponent& HFSettingComponent::Store() {
  auto* setting = GameEntryBase::Setting();
  if (!setting) throw Framework::FrameworkException("Setting component is invalid.");
  return *setting;
}

}  // namespace QZ::Hotfix
