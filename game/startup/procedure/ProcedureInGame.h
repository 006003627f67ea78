#pragma once

#include <map>
#include <memory>
#include <optional>

#include "framework/event/EventHandler.h"
#include "game/match/GameMode.h"
#include "game/startup/procedure/ProcedureBase.h"

namespace QZ::Main {

class GameBase;

// The procedure while a match runs: the game-mode object of the match
// engine's mode, the match music, and the way back to the main procedure
// when the match is quit.
class ProcedureInGame : public ProcedureBase {
 public:
  static constexpr int MatchMusicId = 24;

  ProcedureInGame();
  ~ProcedureInGame() override;

  bool UseNativeDialog() const override { return false; }
  GameBase* CurrentGame() const { return m_CurGame; }

 protected:
  void OnInit(ProcedureOwner& owner) override;
  void OnEnter(ProcedureOwner& owner) override;
  void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

 private:
  void OnGameStateChange(const void* sender, const Framework::GameEventArgs& e);

  std::map<GameMode, std::unique_ptr<GameBase>> m_Games;
  GameBase* m_CurGame = nullptr;
  bool quitGame_ = false;
  std::optional<int> musicSerialId_;
};

}  // namespace QZ::Main
