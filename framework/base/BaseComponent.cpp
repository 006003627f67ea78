/*
 * Passes frame rate and background running straight to the application, while game speed is both
 * kept here and written to the engine's time scale.
 */
#include "framework/base/BaseComponent.h"

#include "engine/platform/Application.h"
#include "engine/time/Time.h"

namespace Framework {

int BaseComponent::FrameRate() const { return Engine::Application::targetFrameRate(); }
void BaseComponent::SetFrameRate(int fps) { Engine::Application::SetTargetFrameRate(fps); }
bool BaseComponent::RunInBackground() const { return Engine::Application::runInBackground(); }
void BaseComponent::SetRunInBackground(bool value) { Engine::Application::SetRunInBackground(value); }

void BaseComponent::SetGameSpeed(float speed) {
  gameSpeed_ = speed < 0.0f ? 0.0f : speed;
  Engine::Time::SetTimeScale(gameSpeed_);
}

void BaseComponent::PauseGame() {
  // Without this check a second pause would save 0 as the speed to bring back.
  if (IsGamePaused()) return;
  gameSpeedBeforePause_ = gameSpeed_;
  SetGameSpeed(0.0f);
}

void BaseComponent::ResumeGame() {
  if (!IsGamePaused()) return;
  SetGameSpeed(gameSpeedBeforePause_);
}

}  // namespace Framework
