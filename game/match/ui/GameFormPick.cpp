/*
 * Turns a touch on the board into a move of one of the player's pieces. OnTriggerClick finds the
 * piece under the pointer and keeps it in CurSelectChess_. In single-dice play it moves at once;
 * in double-dice play PickDice settles on one die, the chooser or nothing. OnDice1Click and
 * OnDice2Click act on the piece kept from that touch, and every path to a move ends in
 * OnChessClick, which hands the piece's index to GameManager.
 */
#include "engine/events/PointerEventData.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Physics2D.h"
#include "game/match/ChessLogic.h"
#include "game/match/EntityMatchPresenter.h"
#include "game/match/GameManager.h"
#include "game/match/ui/FormFind.h"
#include "game/match/ui/GameForm.h"
#include "game/match/ui/GameFormRules.h"
#include "game/startup/UIChange.h"

namespace QZ::Main {

using FormFind::SetActive;

namespace {

GameManager& Game() { return GameManager::Instance(); }

// The engine's index of the piece an entity shows; -1 when it is none of the match's.
int ChessIndex(const ChessLogic& chess) {
  // Only an EntityMatchPresenter can map an entity to an index, so any other host gives -1 too.
  const auto* presenter = dynamic_cast<const EntityMatchPresenter*>(&Game().Host());
  return presenter ? presenter->ChessIndexOf(chess) : -1;
}

// The piece a collider belongs to: on the collider's object or its parent.
ChessLogic* ChessOf(const Engine::Collider2D& collider) {
  Engine::Transform* at = collider.transform();
  for (int level = 0; level < 2 && at; ++level, at = at->parent()) {
    if (auto* chess = at->gameObject()->GetComponent<ChessLogic>()) return chess;
  }
  return nullptr;
}

}  // namespace

bool GameForm::IsChooserShown() const { return DoubleDiceLayout && DoubleDiceLayout->gameObject()->activeSelf(); }

void GameForm::HideChooser() { SetActive(DoubleDiceLayout, false); }

void GameForm::OnTriggerClick(const Engine::BaseEventData& pointer) {
  GameManager& game = Game();
  ChessLogic* pick = nullptr;
  const auto* data = dynamic_cast<const Engine::PointerEventData*>(&pointer);
  Engine::Camera* camera = Engine::Camera::main();
  if (game.WaitForPlayerChess && data && camera) {
    const Engine::Vector3 world = camera->ScreenToWorldPoint(Engine::Vector3(data->position.x, data->position.y, 0));
    for (Engine::Collider2D* collider : Engine::Physics2D::OverlapPointAll(Engine::Vector2(world.x, world.y))) {
      ChessLogic* chess = ChessOf(*collider);
      if (!chess || !chess->m_ChessData) continue;
      // CurSelectChess_ follows every piece hit, whichever side owns it. Stopping at the first
      // piece of the player's team leaves it equal to pick, which OnChessClick relies on.
      CurSelectChess_ = chess;
      if (chess->m_ChessData->team == game.PlayerSelectTeam) {
        pick = chess;
        break;
      }
    }
  }
  // A touch that finds no own piece, or comes while no choice is awaited, closes what is open
  // instead.
  if (!pick) {
    if (game.IsOpenDoubleDice) HideChooser();
    SetActive(EmojiList, false);
    return;
  }
  if (!game.IsOpenDoubleDice) {
    OnChessClick(game.CurDice1Num, 1);
    return;
  }
  const int chess = ChessIndex(*pick);
  if (chess < 0) return;
  const int d1 = game.CurDice1Num;
  const int d2 = game.CurDice2Num;
  using GameFormRules::DicePick;
  switch (GameFormRules::PickDice(d1, d2, game.LudoChesses[static_cast<size_t>(chess)].StepNum, game.FinishStepNum,
                                  game.CurGameMode == GameMode::Collect, game.IsChessCanSelect(chess))) {
    case DicePick::Dice1: OnChessClick(d1, 1); break;
    case DicePick::Dice2: OnChessClick(d2, 2); break;
    case DicePick::Chooser: OpenChooser(*pick, d1, d2); break;
    case DicePick::None: break;
  }
}

void GameForm::OpenChooser(ChessLogic& chess, int d1, int d2) {
  if (!DoubleDiceLayout) return;
  SetActive(DoubleDiceLayout, true);
  // Both marks start hidden, so those of an earlier choice cannot show for this piece.
  SetActive(DoubleDiceBeKill1, false);
  SetActive(DoubleDiceBeKill2, false);
  Engine::Camera* world = Engine::Camera::main();
  auto* parent = dynamic_cast<Engine::RectTransform*>(DoubleDiceLayout->parent());
  if (world && parent) {
    const Engine::Vector3 screen = world->WorldToScreenPoint(chess.transform()->position());
    Engine::Vector2 local;
    // The piece is projected with the world camera and read back with the UI camera into the
    // parent's space. If that fails, the layout stays where it was.
    if (Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *parent, Engine::Vector2(screen.x, screen.y), Engine::Camera::ui(), local)) {
      DoubleDiceLayout->SetAnchoredPosition(local);
    }
  }
  GameManager& game = Game();
  const int index = ChessIndex(chess);
  if (!game.showBeKilledChess.empty() && index >= 0) {
    const MatchChess& piece = game.LudoChesses[static_cast<size_t>(index)];
    // A mark shows only when the roll number stored on the piece equals that die: with 3 stored as
    // BeKillRollNum1, d1 = 3 shows it and d1 = 5 does not.
    SetActive(DoubleDiceBeKill1, piece.BeKillRollNum1 == d1);
    SetActive(DoubleDiceBeKill2, piece.BeKillRollNum2 == d2);
  }
}

void GameForm::OnChessClick(int rollNum, int dice) {
  GameManager& game = Game();
  RefreshPlayersLudoUI();
  if (!game.Readers().IsCompleteGameGuide()) {
    UIChange::Fire(this, UIChangeEventType::GuideStep);
    isCompleteGuideForm = true;
  }
  const int chess = CurSelectChess_ ? ChessIndex(*CurSelectChess_) : -1;
  if (chess < 0) return;
  // The dice argument matters only here; single-dice play ignores it.
  if (game.IsOpenDoubleDice) {
    if (dice == 1)
      game.PlayerDice1MoveChess(rollNum, chess);
    else
      game.PlayerDice2MoveChess(rollNum, chess);
    RefreshDiceUI(false);
    HideChooser();
  } else {
    game.PlayerMoveChess(rollNum, chess);
  }
}

void GameForm::OnDice1Click() {
  PlayBtnSound(ButtonSoundId);
  OnChessClick(Game().CurDice1Num, 1);
}

void GameForm::OnDice2Click() {
  PlayBtnSound(ButtonSoundId);
  OnChessClick(Game().CurDice2Num, 2);
}

}  // namespace QZ::Main
