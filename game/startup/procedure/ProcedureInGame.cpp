/*
 * Runs one match at a time with the game object that belongs to the current mode. The objects are
 * built once in OnInit and reused, with Initialize on entering and Shutdown on leaving. A QuitGame
 * event only sets a flag, and the next update returns to the main procedure.
 */
#include "game/startup/procedure/ProcedureInGame.h"

#include "framework/event/EventComponent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/sound/SoundGroup.h"
#include "game/match/GameBase.h"
#include "game/match/GameManager.h"
#include "game/match/GameState.h"
#include "game/match/GameStateChangeEventArgs.h"
#include "game/startup/GameEntry.h"
#include "game/startup/procedure/ProcedureMain.h"
#include "game/startup/sound/SoundExtension.h"

namespace QZ::Main {

// Both are defined here because the header only declares GameBase, and destroying the map's
// unique_ptr values needs the complete type.
ProcedureInGame::ProcedureInGame() = default;
ProcedureInGame::~ProcedureInGame() = default;

void ProcedureInGame::OnInit(ProcedureOwner& owner) {
  ProcedureBase::OnInit(owner);
  m_Games[GameMode::Local] = std::make_unique<LocalGame>();
  m_Games[GameMode::Online] = std::make_unique<OnlineGame>();
  m_Games[GameMode::Stage] = std::make_unique<StageGame>();
  m_Games[GameMode::Quick] = std::make_unique<QuickGame>();
  m_Games[GameMode::Collect] = std::make_unique<CollectGame>();
}

void ProcedureInGame::OnEnter(ProcedureOwner& owner) {
  ProcedureBase::OnEnter(owner);
  quitGame_ = false;
  // The mode is read once, so it must be set before this procedure is entered. A mode without an
  // object leaves m_CurGame null, and the music and the quit event still work.
  const auto found = m_Games.find(GameManager::Instance().CurGameMode);
  m_CurGame = found == m_Games.end() ? nullptr : found->second.get();
  if (m_CurGame) m_CurGame->Initialize();
  Subscribe(GameStateChangeEventArgs::EventId(),
                    Framework::EventHandler(this, &ProcedureInGame::OnGameStateChange));
  musicSerialId_ = SoundExtension::PlaySound(GameEntry::Sound(), MatchMusicId);
}

void ProcedureInGame::OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  if (quitGame_) ChangeState<ProcedureMain>(owner);
}

// The match music is stopped by its serial id; the double-dice music that
// the match screen switches to plays in the same group and stops with it.
void ProcedureInGame::OnLeave(ProcedureOwner& owner, bool isShutdown) {
  if (m_CurGame) m_CurGame->Shutdown();
  // The map still owns the object; this pointer only marks the running match.
  m_CurGame = nullptr;
  Unsubscribe(GameStateChangeEventArgs::EventId(),
                      Framework::EventHandler(this, &ProcedureInGame::OnGameStateChange));
  if (Framework::SoundComponent* sound = GameEntry::Sound()) {
    if (musicSerialId_) sound->StopSound(*musicSerialId_);
    if (Framework::SoundGroup* music = sound->GetSoundGroup(SoundExtension::MusicGroup)) music->StopAllLoadedSounds(0.0f);
  }
  musicSerialId_.reset();
  ProcedureBase::OnLeave(owner, isShutdown);
}

void ProcedureInGame::OnGameStateChange(const void*, const Framework::GameEventArgs& e) {
  // The handler has no owner to pass to ChangeState, so the change waits for OnUpdate.
  if (static_cast<const GameStateChangeEventArgs&>(e).EventType == GameState::QuitGame) quitGame_ = true;
}

}  // namespace QZ::Main
