#include "framework/base/BaseComponent.h"

#include "engine/time/Time.h"

namespace Framework {

void BaseComponent::SetGameSpeed(float speed) {
  gameSpeed_ = speed < 0.0f ? 0.0f : speed;
  Engine::Time::SetTimeScale(gameSpeed_);
}

void BaseComponent::PauseGame() {
  if (IsGamePaused()) return;
  gameSpeedBeforePause_ = gameSpeed_;
  SetGameSpeed(0.0f);
}

void BaseComponent::ResumeGame() {
  if (!IsGamePaused()) return;
  SetGameSpeed(gameSpeedBeforePause_);
}

}  // namespace Framework
