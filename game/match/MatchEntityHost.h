#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/match/ChessTeam.h"
#include "game/match/GameMode.h"
#include "game/match/MapSize.h"

namespace QZ::Main {

class ChessLogic;
class MapLogic;
class MapPointData;

// The match engine as the board and piece entities see it: the match's facts,
// the paths to walk, and the reports of what they did. Whatever drives the
// entities (the match screen's presenter) implements it and installs itself
// with SetCurrent; without one the board and the pieces still show and walk
// what they are given, and report to nobody.
class MatchEntityHost {
 public:
  virtual ~MatchEntityHost() = default;

  static MatchEntityHost* Current();
  // nullptr uninstalls.
  static void SetCurrent(MatchEntityHost* host);

  // --- the match ---
  virtual GameMode CurGameMode() const = 0;
  virtual MapSize CurMapSize() const = 0;
  virtual ChessTeam PlayerSelectTeam() const = 0;
  virtual ChessTeam CurRollTeam() const = 0;
  // Inverse of the board rotation: keeps icons on the board upright.
  virtual Engine::Quaternion propQuaternion() const = 0;
  // The side's colour; white when the side has no data in the match.
  virtual Engine::Color GetColorByTeam(ChessTeam team) const = 0;
  // The board of the match, once it reported itself.
  virtual MapLogic* LudoMap() const = 0;
  // The first-run tutorial match is complete.
  virtual bool IsGuideComplete() const = 0;

  // --- paths ---
  // The team's start square (the take-off target), or null.
  virtual MapPointData* GetTaskOffDataByTeam(ChessTeam team) = 0;
  // The squares a roll walks the piece over, in order.
  virtual std::vector<MapPointData*> GetChessPathByRoll(ChessLogic& chess, int rollNum) = 0;
  // World positions of the way back, computed before the record changes.
  virtual std::vector<Engine::Vector3> GetChessBackToBasePath(ChessLogic& chess) = 0;
  virtual std::vector<Engine::Vector3> GetChessBackToStartPath(ChessLogic& chess) = 0;

  // --- reports ---
  virtual void SetCurMap(MapLogic& map) = 0;
  virtual void OnChessShow(ChessLogic& chess) = 0;
  virtual void OnChessSelect() = 0;
  // The walking piece reached the next square of its path (its record
  // already counts the step).
  virtual void OnChessStepped(ChessLogic& chess, int mapPointIndex) = 0;
  virtual void CheckChessOverlap(int mapPointIndex) = 0;
  // The piece reached its goal (IsFinish already set).
  virtual void OnChessFinsih(ChessLogic& chess) = 0;
  // The piece finished walking: safety, captures, pick-ups, turn end.
  virtual void OnChessMoveOver(ChessLogic& chess) = 0;
  virtual bool CheckGetHongBaoOrBox(ChessLogic& chess) = 0;
  virtual void Shake() = 0;

  // --- services the pieces use ---
  // Plays a sound of the sound table by id.
  virtual void PlaySound(int soundId) = 0;
  // Sends an analytics event with the user id.
  virtual void OnEvent(const std::string& eventName) = 0;
};

}  // namespace QZ::Main
