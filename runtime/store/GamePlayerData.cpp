#include "runtime/store/GamePlayerData.h"

#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/setting/SettingComponent.h"
#include "runtime/store/DataManager.h"

namespace QZ {

void GamePlayerData::OnEnable() { pauseListener_ = Engine::Application::AddPauseListener(&OnApplicationPause); }

void GamePlayerData::OnDisable() {
  if (pauseListener_ >= 0) Engine::Application::RemoveListener(pauseListener_);
  pauseListener_ = -1;
}

void GamePlayerData::OnApplicationPause(bool paused) {
  if (!paused) return;
  DataManager::Instance().SaveAll();
  // The records only reach the preferences in memory; a paused app may be
  // killed without a quit, so they are written now.
  Engine::Preferences::Save();
  auto* settings = Framework::FrameworkEntry::GetComponent<Framework::SettingComponent>();
  if (settings != nullptr && settings->Helper() != nullptr) settings->Save();
}

}  // namespace QZ
