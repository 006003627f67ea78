#pragma once

#include <optional>

#include "framework/event/EventHandler.h"
#include "game/startup/procedure/ProcedureBase.h"

namespace QZ::Main {

// The procedure while the lobby is shown: lobby music, the day-rollover
// check, and the change to the in-game procedure when a match starts.
class ProcedureMain : public ProcedureBase {
 public:
  static constexpr float GameOverDelayedSeconds = 2.0f;
  static constexpr int LobbyMusicId = 1;

  bool UseNativeDialog() const override { return false; }
  void GotoMenu() { m_GotoMenu = true; }

 protected:
  void OnEnter(ProcedureOwner& owner) override;
  void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

 private:
  void OnGameStateChange(const void* sender, const Framework::GameEventArgs& e);

  bool m_GotoMenu = false;
  float m_GotoMenuDelaySeconds = 0.0f;
  bool startGame_ = false;
  // The serial id the lobby music plays under, to stop it on leaving.
  std::optional<int> musicSerialId_;
};

}  // namespace QZ::Main
