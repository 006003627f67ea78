#pragma once

#include "game/match/ChessTeam.h"
#include "game/match/GameMode.h"
#include "game/match/MapSize.h"

namespace QZ::Main {

// A match request as the setup callers hand it to the match engine.
struct CreateGameData {
  CreateGameData() = default;
  CreateGameData(GameMode mode, ChessTeam team, MapSize size, int players, int chesses, int bet)
      : gameMode(mode), selectTeam(team), mapSize(size), playerNum(players), chessNum(chesses), betNum(bet) {}

  GameMode gameMode = GameMode::Local;
  ChessTeam selectTeam = ChessTeam::Blue;
  MapSize mapSize = MapSize::Normal;
  int playerNum = 2;
  int chessNum = 4;
  int betNum = 0;  // per side; 0 for no bet
};

}  // namespace QZ::Main
