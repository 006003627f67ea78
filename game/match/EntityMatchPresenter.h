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

class ChessLogic;
class GameManager;

// Shows the running match with the board and piece entities: the board and
// one piece entity per piece when the match opens, the engine's walks and
// returns played by the pieces, and the pieces' reports handed back to the
// engine ("walk done"). It answers the entities' questions from the engine
// and installs itself as their host while it lives. Dialogs and notices stay
// with the MatchHost defaults; a screen derives from it to show them.
class EntityMatchPresenter : public MatchHost, public MatchEntityHost {
 public:
  // `onReady` runs once every piece entity is shown (the match screen's open).
  EntityMatchPresenter(GameManager& game, Framework::EntityComponent& entities, std::function<void()> onReady);
  ~EntityMatchPresenter() override;

  bool IsReady() const { return ready_; }
  ChessLogic* PieceEntity(int chess) const;
  MapLogic* Board() const { return map_.get(); }
  Framework::EntityComponent& Entities() const { return entities_; }
  // The engine's index of the piece an entity shows; -1 for none of the match's.
  int ChessIndexOf(const ChessLogic& chess) const { return IndexOf(chess); }

  // ---- MatchHost ----
  void OpenGameForm() override;
  void WalkChess(GameManager& game, int chess, const std::vector<int>& path) override;
  void ReturnChess(GameManager& game, int chess, const std::vector<int>& squares, bool toBase) override;
  void LayoutChess(int chess, int squareIndex, int count, int j) override;
  void SetChessSelectable(int chess, bool selectable) override;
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
  MapLogic* LudoMap() const override { return map_.get(); }
  bool IsGuideComplete() const override;
  MapPointData* GetTaskOffDataByTeam(ChessTeam team) override;
  std::vector<MapPointData*> GetChessPathByRoll(ChessLogic& chess, int rollNum) override;
  std::vector<Engine::Vector3> GetChessBackToBasePath(ChessLogic& chess) override;
  std::vector<Engine::Vector3> GetChessBackToStartPath(ChessLogic& chess) override;
  void SetCurMap(MapLogic& map) override;
  void OnChessShow(ChessLogic& chess) override;
  void OnChessSelect() override {}
  // A square a walking piece just left: the pieces still on it close up at once.
  void CheckChessOverlap(int mapPointIndex) override;
  void OnChessFinsih(ChessLogic& /*chess*/) override {}
  void OnChessMoveOver(ChessLogic& chess) override;
  bool CheckGetHongBaoOrBox(ChessLogic& chess) override;
  void Shake() override;
  void OnEvent(const std::string& eventName) override { Report(eventName); }

  // The board's turn for the player's team: Blue 0°, Red 90°, Green 180°, Yellow 270°.
  static Engine::Quaternion MapQuaternion(ChessTeam team);

 private:
  int IndexOf(const ChessLogic& chess) const;
  Engine::Vector3 SquarePosition(int squareIndex) const;
  Engine::Vector3 EmptyBasePosition(ChessTeam team) const;

  GameManager& game_;
  Framework::EntityComponent& entities_;
  std::function<void()> onReady_;
  Engine::Ref<MapLogic> map_;  // the board of the current match; null once its entity is gone
  std::vector<int> entityIds_;                  // by piece index
  std::unordered_map<int, int> indexByEntity_;  // entity id -> piece index
  std::unordered_map<int, std::vector<int>> pendingPaths_;
  std::unordered_map<int, std::vector<int>> pendingReturns_;
  std::vector<int> hintedChess_;
  std::vector<int> hintedSquares_;
  int shown_ = 0;
  bool ready_ = false;
};

}  // namespace QZ::Main
