/*
 * Passes setting operations to one installed helper, reached through Use, which throws while there
 * is none. The pause and quit listeners capture `this`, so the destructor removes them.
 */
#include "framework/setting/SettingComponent.h"

#include "engine/platform/Application.h"
#include "framework/base/FrameworkException.h"
#include "framework/base/Log.h"

namespace Framework {

SettingComponent::SettingComponent()
    : pauseListener_(Engine::Application::AddPauseListener([this](bool paused) { OnApplicationPause(paused); })),
      quitListener_(Engine::Application::AddQuitListener([this] { OnApplicationQuit(); })) {}

SettingComponent::~SettingComponent() {
  Engine::Application::RemoveListener(pauseListener_);
  Engine::Application::RemoveListener(quitListener_);
}

bool SettingComponent::SetHelper(std::unique_ptr<SettingHelperBase> helper) {
  if (!helper) throw FrameworkException("Setting helper is invalid.");
  // Installed before loading, so the new helper stays in use even when its load fails.
  helper_ = std::move(helper);
  if (helper_->Load()) return true;
  Log::Fatal("Load settings failure.");
  return false;
}

SettingHelperBase& SettingComponent::Use() const {
  if (!helper_) throw FrameworkException("Setting helper is invalid.");
  return *helper_;
}

bool SettingComponent::Save() { return Use().Save(); }

void SettingComponent::OnApplicationPause(bool paused) {
  // Saves on entering a pause, not on resuming; without a helper the notification is ignored
  // instead of throwing.
  if (paused && helper_) helper_->Save();
}

void SettingComponent::OnApplicationQuit() {
  if (helper_) helper_->Save();
}

}  // namespace Framework
