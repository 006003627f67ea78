/*
 * Seeds a side's record with its ranking and team colour, with opaque white for a value outside
 * the four teams.
 */
#include "game/match/ChessTeamData.h"

namespace QZ::Main {

namespace {

// Splits 0xRRGGBB into channels from 0 to 1: 0x336BB5 gives 51, 107 and 181, each over 255.
constexpr Engine::Color Html(unsigned rgb) {
  return Engine::Color(((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f);
}

}  // namespace

ChessTeamData::ChessTeamData(ChessTeam team, int lastPlace)
    : chessTeam(team), ranking(lastPlace), teamColor(ColorOf(team)) {}

Engine::Color ChessTeamData::ColorOf(ChessTeam team) {
  switch (team) {
    case ChessTeam::Blue: return Html(0x336BB5);
    case ChessTeam::Red: return Html(0xE73010);
    case ChessTeam::Green: return Html(0x36A80B);
    case ChessTeam::Yellow: return Html(0xE59A00);
    default: return Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
  }
}

}  // namespace QZ::Main
