/*
 * Runs the lobby between matches. Entering starts the lobby music and listens for game-state
 * changes, and a StartGame event closes the home form and sets a flag. The next update sees the
 * flag and switches to the match procedure, and leaving stops the music and the listening.
 */
#include "game/startup/procedure/ProcedureMain.h"

#include "framework/event/EventComponent.h"
#include "framework/sound/SoundComponent.h"
#include "game/match/GameState.h"
#include "game/match/GameStateChangeEventArgs.h"
#include "game/startup/GameEntry.h"
#include "game/startup/TimeManager.h"
#include "game/startup/procedure/ProcedureInGame.h"
#include "game/startup/sound/SoundExtension.h"
#include "game/startup/ui/UIExtension.h"

namespace QZ::Main {

void ProcedureMain::OnEnter(ProcedureOwner& owner) {
  ProcedureBase::OnEnter(owner);
  m_GotoMenu = false;
  // ProcedureInGame comes back here after a match, so a flag left set would start another match on
  // the first update.
  startGame_ = false;
  Subscribe(GameStateChangeEventArgs::EventId(),
                    Framework::EventHandler(this, &ProcedureMain::OnGameStateChange));
  musicSerialId_ = SoundExtension::PlaySound(GameEntry::Sound(), LobbyMusicId);
  TimeManager::Instance().IsNewDay();
}

void ProcedureMain::OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  if (startGame_) ChangeState<ProcedureInGame>(owner);
}

// The lobby music is stopped by the serial id that playing it returned.
void ProcedureMain::OnLeave(ProcedureOwner& owner, bool isShutdown) {
  // The id is empty if no sound was started, and then there is nothing to stop.
  if (Framework::SoundComponent* sound = GameEntry::Sound(); sound && musicSerialId_) sound->StopSound(*musicSerialId_);
  musicSerialId_.reset();
  Unsubscribe(GameStateChangeEventArgs::EventId(),
                      Framework::EventHandler(this, &ProcedureMain::OnGameStateChange));
  ProcedureBase::OnLeave(owner, isShutdown);
}

void ProcedureMain::OnGameStateChange(const void*, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const GameStateChangeEventArgs&>(e);
  // Other state changes arrive through the same event and are ignored.
  if (args.EventType != GameState::StartGame) return;
  startGame_ = true;
  // The form is closed at once, while the state change waits for OnUpdate, which has the owner
  // that ChangeState needs.
  UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::HomeForm);
}

}  // namespace QZ::Main
