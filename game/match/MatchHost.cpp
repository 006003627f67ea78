/*
 * Plays a match without a screen by answering each request at once, inside the call itself.
 */
#include "game/match/MatchHost.h"

#include "game/match/GameManager.h"

namespace QZ::Main {

namespace {

constexpr int kArriveSound = 7;

}  // namespace

void MatchHost::ShowMap(GameManager& game) { game.SetCurMap(nullptr); }

void MatchHost::ShowChess(GameManager& game, int chess) { game.OnChessShow(chess); }

void MatchHost::WalkChess(GameManager& game, int chess, const std::vector<int>& path) {
  for (int square : path) game.OnChessStepped(chess, square);
  // Looked at after every step is reported and before the walk is closed; Collect matches play no
  // arrival sound.
  const MatchChess& piece = game.LudoChesses[static_cast<size_t>(chess)];
  if (game.CurGameMode != GameMode::Collect && piece.StepNum == game.FinishStepNum) PlaySound(kArriveSound);
  game.OnChessWalkDone(chess);
}

// The squares are ignored: the return ends at once, after a shake if the piece is the player's.
void MatchHost::ReturnChess(GameManager& game, int chess, const std::vector<int>& /*squares*/, bool /*toBase*/) {
  if (game.LudoChesses[static_cast<size_t>(chess)].team == game.PlayerSelectTeam) game.Shake();
  game.OnChessReturned(chess);
}

}  // namespace QZ::Main
