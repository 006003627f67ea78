#pragma once

#include "engine/scene/Behaviour.h"

namespace QZ {

// Saves the self-saving records when the application is paused: Save() of
// every live Data<T> in registration order, then the stored preferences and
// the settings component (when there is one) are written.
class GamePlayerData : public Engine::Behaviour {
 public:
  GamePlayerData() = default;
  GamePlayerData(const GamePlayerData& other) : Engine::Behaviour(other) {}
  ENGINE_CLONEABLE(GamePlayerData)

  static void OnApplicationPause(bool paused);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int pauseListener_ = -1;
};

}  // namespace QZ
