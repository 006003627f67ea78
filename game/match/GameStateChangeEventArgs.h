#pragma once

#include <any>

#include "framework/event/GameEventArgs.h"
#include "game/match/GameState.h"

namespace QZ::Main {

// The match-state event of the event hub.
class GameStateChangeEventArgs : public Framework::GameEvent<GameStateChangeEventArgs> {
 public:
  // Kept as they are: the next Create overwrites both.
  void Clear() override {}

  static GameStateChangeEventArgs* Create(GameState eventType, std::any userData = {});
  // Queues the event on the hub when there is one.
  static void FireOnHub(const void* sender, GameState eventType);

  std::any UserData;
  GameState EventType = GameState::StartGame;
};

}  // namespace QZ::Main
