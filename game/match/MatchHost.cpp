#include "game/match/MatchHost.h"

#include "game/match/GameManager.h"

namespace QZ::Main {

void MatchHost::WalkChess(GameManager& game, int chess, const std::vector<int>& path) {
  for (int square : path) game.OnChessStepped(chess, square);
  game.OnChessWalkDone(chess);
}

void MatchHost::ReturnChess(GameManager& game, int chess, const std::vector<int>& /*squares*/, bool /*toBase*/) {
  game.OnChessReturned(chess);
}

}  // namespace QZ::Main
