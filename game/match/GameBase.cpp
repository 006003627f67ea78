/*
 * Ties one game mode to the shared GameManager. On entry it listens for state changes, makes sure
 * a host is there to show the match, then creates the match; a QuitGame event closes it. Leaving
 * the mode ends the listening and hides the loaded entities, but does not itself close the match.
 */
#include "game/match/GameBase.h"

#include "framework/entity/EntityComponent.h"
#include "framework/event/EventComponent.h"
#include "game/match/GameManager.h"
#include "game/match/ShowEntityExtension.h"
#include "game/match/ui/GameFormHost.h"
#include "game/match/GameStateChangeEventArgs.h"
#include "runtime/config/GameEntryBase.h"

namespace QZ::Main {

// Builds a new handler at each call, so Check and Unsubscribe rely on handlers with the same
// object and method comparing equal.
Framework::EventHandler GameBase::Handler() {
  return Framework::EventHandler(this, &GameBase::OnGameStateChange);
}

void GameBase::Initialize() {
  if (Framework::EventComponent* hub = GameEntryBase::Event()) {
    if (!hub->Check(GameStateChangeEventArgs::EventId(), Handler()))
      hub->Subscribe(GameStateChangeEventArgs::EventId(), Handler());
  }
  // The host must be in place before CreateGame, because the engine asks it to show the board
  // while creating the match.
  ShowOnScreens();
  GameManager::Instance().CreateGame();
}

// The match shows on the match screens unless a presentation over this
// run's entities was installed (tests install their own).
void GameBase::ShowOnScreens() {
  Framework::EntityComponent* entities = GameEntryBase::Entity();
  GameManager& game = GameManager::Instance();
  if (!entities) return;
  const auto* presenter = dynamic_cast<const EntityMatchPresenter*>(&game.Host());
  // A presenter keeps a reference to its entity component, so one built over another component is
  // replaced.
  if (presenter && &presenter->Entities() == entities) return;
  if (!entities->HasEntityGroup(ShowEntityExtension::GroupName))
    entities->AddEntityGroup(ShowEntityExtension::GroupName, 60.0f, 16, 60.0f, 0);
  game.SetHost(std::make_shared<GameFormHost>(game, *entities));
}

void GameBase::Shutdown() {
  if (Framework::EventComponent* hub = GameEntryBase::Event()) {
    if (hub->Check(GameStateChangeEventArgs::EventId(), Handler()))
      hub->Unsubscribe(GameStateChangeEventArgs::EventId(), Handler());
  }
  if (Framework::EntityComponent* entities = GameEntryBase::Entity()) entities->HideAllLoadedEntities();
}

void GameBase::OnGameStateChange(const void* /*sender*/, const Framework::GameEventArgs& e) {
  const auto& change = static_cast<const GameStateChangeEventArgs&>(e);
  if (change.EventType == GameState::QuitGame) GameManager::Instance().CloseGame();
}

}  // namespace QZ::Main
