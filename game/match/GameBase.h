#pragma once

#include "framework/event/EventHandler.h"
#include "game/match/GameMode.h"

namespace QZ::Main {

// One game mode: starts the match when the in-game procedure enters it,
// closes the match on QuitGame and clears the board when the procedure leaves.
class GameBase {
 public:
  virtual ~GameBase() = default;
  virtual GameMode Mode() const = 0;
  virtual void Initialize();
  virtual void Shutdown();
  virtual void OnGameStateChange(const void* sender, const Framework::GameEventArgs& e);
  virtual void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

 private:
  Framework::EventHandler Handler();
  void ShowOnScreens();
};

template <GameMode M>
class GameOfMode final : public GameBase {
 public:
  GameMode Mode() const override { return M; }
};

using LocalGame = GameOfMode<GameMode::Local>;
using QuickGame = GameOfMode<GameMode::Quick>;
using OnlineGame = GameOfMode<GameMode::Online>;
using StageGame = GameOfMode<GameMode::Stage>;
using CollectGame = GameOfMode<GameMode::Collect>;

}  // namespace QZ::Main
