#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "game/match/MatchEntityHost.h"
#include "game/match/MatchHost.h"

namespace Framework {
class EntityComponent;
}

namespace QZ::Main {

class ChessData;
class ChessLogic;
class GameManager;

// Shows the running match with the board and piece entities: the board when
// the engine creates the match, one piece entity per piece once the board
// showed, the engine's walks and returns played by the pieces, and the
// pieces' reports handed back to the engine step by step. It answers the
// entities' questions from the engine and installs itself as their host
// while it lives. Dialogs and notices stay with the MatchHost defaults; a
// screen derives from it to show them.
class EntityMatchPresenter : public MatchHost, public MatchEntityHost {
 public:
  // `onReady` runs when the engine opens the match screen, once the board and
  // every piece showed and the match began.
  EntityMatchPresenter(GameManager& game, Framework::EntityComponent& entities, std::function<void()> onReady);
  ~EntityMatchPresenter() override;

  bool IsReady() const { return ready_; }
  ChessLogic* PieceEntity(int chess) const;
  MapLogic* Board() const;
  Framework::EntityComponent& Entities() const { return entities_; }
  // The engine's index of the piece an entity shows; -1 for none of the match's.
  int ChessIndexOf(const ChessLogic& chess) const { return IndexOf(chess); }

  // ---- MatchHost ----
  void ShowMap(GameManager& game) override;
  void ShowChess(GameManager& game, int chess) override;
  void OpenGameForm() override;
  void WalkChess(GameManager& game, int chess, const std::vector<int>& path) override;
  void ReturnChess(GameManager& game, int chess, const std::vector<int>& squares, bool toBase) override;
  void LayoutChess(int chess, int squareIndex, int count, int j) override;
  void SetChessSelectable(int chess, bool selectable) override;
  // The square's flag and its icon follow the engine's pick-ups.
  void ShowPickUp(int squareIndex, bool box, bool shown) override;
  void ShowCaptureHints(const std::vector<int>& victims, const std::vector<int>& pathSquares) override;
  void HideCaptureHints() override;
  void PlaySound(int soundId) override;
  // The platform's vibration; the engine asks only while "Setting.Shake" is on.
  void Vibrate() override;
  void ShowTeamFinishEffect() override;

  // ---- MatchEntityHost ----
  GameMode CurGameMode() const override;
  MapSize CurMapSize() const override;
  ChessTeam PlayerSelectTeam() const override;
  ChessTeam CurRollTeam() const override;
  Engine::Quaternion propQuaternion() const override;
  Engine::Color GetColorByTeam(ChessTeam team) const override;
  MapLogic* LudoMap() const override { return Board(); }
  bool IsGuideComplete() const override;
  MapPointData* GetTaskOffDataByTeam(ChessTeam team) override;
  std::vector<MapPointData*> GetChessPathByRoll(ChessLogic& chess, int rollNum) override;
  std::vector<Engine::Vector3> GetChessBackToBasePath(ChessLogic& chess) override;
  std::vector<Engine::Vector3> GetChessBackToStartPath(ChessLogic& chess) override;
  void SetCurMap(MapLogic& map) override;
  void OnChessShow(ChessLogic& chess) override;
  void OnChessSelect() override {}
  // Each step of a walk reaches the engine as the piece makes it.
  void OnChessStepped(ChessLogic& chess, int mapPointIndex) override;
  // The engine lays out the pieces on the square.
  void CheckChessOverlap(int mapPointIndex) override;
  void OnChessFinsih(ChessLogic& /*chess*/) override {}
  void OnChessMoveOver(ChessLogic& chess) override;
  bool CheckGetHongBaoOrBox(ChessLogic& chess) override;
  void Shake() override;
  void OnEvent(const std::string& eventName) override { Report(eventName); }

 private:
  // A walk the engine asked for, and how many of its steps the piece reported.
  struct Walk {
    std::vector<int> path;
    size_t stepped = 0;
  };

  int IndexOf(const ChessLogic& chess) const;
  Engine::Vector3 SquarePosition(int squareIndex) const;
  Engine::Vector3 BaseSlotPosition(ChessTeam team, size_t slot) const;
  Engine::Vector3 EmptyBasePosition(ChessTeam team) const;
  void SetPickUp(MapPointData& point, bool box, bool shown) const;

  GameManager& game_;
  Framework::EntityComponent& entities_;
  std::function<void()> onReady_;
  std::vector<int> entityIds_;                            // by piece index; 0 before its show
  std::unordered_map<const ChessData*, int> indexByData_;  // piece record -> piece index
  std::unordered_map<int, Walk> pendingWalks_;
  std::unordered_map<int, std::vector<int>> pendingReturns_;
  std::vector<int> hintedChess_;
  std::vector<int> hintedSquares_;
  bool ready_ = false;
};

}  // namespace QZ::Main
