#pragma once

#include "engine/math/Color.h"
#include "game/match/ChessTeam.h"

namespace QZ::Main {

// One side of the running match.
struct ChessTeamData {
  // `lastPlace` is the match's side count: a side that never finishes keeps it.
  ChessTeamData(ChessTeam team, int lastPlace);

  static Engine::Color ColorOf(ChessTeam team);

  ChessTeam chessTeam;
  bool isTeamFinish = false;
  int teamAiLevel = 0;
  int ranking;
  int getKillNum = 0;
  int getHongBaoNum = 0;
  int getBoxNum = 0;
  Engine::Color teamColor;
};

}  // namespace QZ::Main
