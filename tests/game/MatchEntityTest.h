/*
 * Runs real board and piece entities against a scripted match engine, so that their movement and
 * reports can be tested without a full match. SetUp starts the framework and installs the fake as
 * the current host; ShowBoard loads a board, which hands itself to the fake, and ShowChess then
 * puts pieces on its squares. The entities ask the fake for paths and tell it what happened, and a
 * test reads that back from its lists.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/template/ComponentRegistry.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/entity/EntityComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/pool/ReferencePool.h"
#include "framework/resource/ResourceComponent.h"
#include "game/RegisterGameComponents.h"
#include "game/match/BoardConstants.h"
#include "game/match/ChessLogic.h"
#include "game/match/GameManager.h"
#include "game/match/MapLogic.h"
#include "game/match/MatchEntityHost.h"
#include "game/match/ShowEntityExtension.h"
#include "support/EngineTest.h"

namespace Testing {

// Stands in for the match engine: answers the board's and the pieces'
// questions from the plain rules of the board (loop, then the team's home
// column; laps in Collect mode) and writes down every report.
class FakeMatchHost : public QZ::Main::MatchEntityHost {
 public:
  QZ::Main::GameMode mode = QZ::Main::GameMode::Local;
  QZ::Main::MapSize size = QZ::Main::MapSize::Normal;
  QZ::Main::ChessTeam player = QZ::Main::ChessTeam::Blue;
  QZ::Main::ChessTeam rollTeam = QZ::Main::ChessTeam::Blue;
  Engine::Quaternion upright = Engine::Quaternion::identity();
  bool guideComplete = true;
  // Null until a shown board reports itself through SetCurMap; GetChessPathByRoll needs it set.
  QZ::Main::MapLogic* map = nullptr;
  std::vector<Engine::Vector3> wayBack;

  // Reports in the order they came, a square following its colon as in "Step:4". Sounds go to
  // their own list and so don't disturb this order.
  std::vector<std::string> calls;
  std::vector<int> sounds;

  static int StartSquare(QZ::Main::MapSize size, QZ::Main::ChessTeam team) {
    // Teams start a quarter of the loop apart: team number 0 on square 1, number 2 half a loop
    // further on.
    return 1 + static_cast<int>(team) * QZ::Main::BoardConstants::LoopSquareCount(size) / 4;
  }
  // The square of a team's piece after `stepNum` steps.
  int SquareOf(QZ::Main::ChessTeam team, int stepNum) const {
    using QZ::Main::BoardConstants;
    const int T = BoardConstants::TurnToDestinationStepNum(size);
    const int loop = BoardConstants::LoopSquareCount(size);
    // From LoopStepNum on a new lap is counted: that step becomes step 1, the start square again,
    // which is why one less than LoopStepNum is taken off.
    if (mode == QZ::Main::GameMode::Collect && stepNum >= BoardConstants::LoopStepNum(size)) {
      stepNum -= BoardConstants::LoopStepNum(size) - 1;
    }
    // Steps count from 1, so step 1 is the start square itself; the remainder carries the walk
    // from the loop's last square to square 0.
    if (stepNum <= T) return (StartSquare(size, team) + stepNum - 1) % loop;
    // Home columns are numbered after the loop, one block per team: step T + 1 of team number 1 is
    // loop + DestinationStepNum, the first square of its block.
    return loop + static_cast<int>(team) * BoardConstants::DestinationStepNum(size) + (stepNum - T - 1);
  }

  QZ::Main::GameMode CurGameMode() const override { return mode; }
  QZ::Main::MapSize CurMapSize() const override { return size; }
  QZ::Main::ChessTeam PlayerSelectTeam() const override { return player; }
  QZ::Main::ChessTeam CurRollTeam() const override { return rollTeam; }
  Engine::Quaternion propQuaternion() const override { return upright; }
  Engine::Color GetColorByTeam(QZ::Main::ChessTeam team) const override {
    return team == QZ::Main::ChessTeam::Red ? Engine::Color(0.9f, 0.2f, 0.1f, 1.0f) : Engine::Color(0.2f, 0.4f, 0.7f, 1.0f);
  }
  QZ::Main::MapLogic* LudoMap() const override { return map; }
  bool IsGuideComplete() const override { return guideComplete; }

  QZ::Main::MapPointData* GetTaskOffDataByTeam(QZ::Main::ChessTeam team) override {
    return map ? map->GetMapPointByIndex(StartSquare(size, team)) : nullptr;
  }
  std::vector<QZ::Main::MapPointData*> GetChessPathByRoll(QZ::Main::ChessLogic& chess, int rollNum) override {
    std::vector<QZ::Main::MapPointData*> path;
    const QZ::Main::ChessData& data = *chess.m_ChessData;
    // Starts one step ahead and ends on the landing square: a roll of 3 from step 1 gives steps 2,
    // 3 and 4.
    for (int n = data.StepNum + 1; n <= data.StepNum + rollNum; ++n) {
      path.push_back(map->GetMapPointByIndex(SquareOf(data.team, n)));
    }
    return path;
  }
  std::vector<Engine::Vector3> GetChessBackToBasePath(QZ::Main::ChessLogic&) override { return wayBack; }
  std::vector<Engine::Vector3> GetChessBackToStartPath(QZ::Main::ChessLogic&) override { return wayBack; }

  void SetCurMap(QZ::Main::MapLogic& shown) override {
    map = &shown;
    calls.push_back("SetCurMap");
  }
  void OnChessShow(QZ::Main::ChessLogic&) override { calls.push_back("Show"); }
  void OnChessSelect() override { calls.push_back("Select"); }
  void OnChessStepped(QZ::Main::ChessLogic&, int index) override { calls.push_back("Step:" + std::to_string(index)); }
  void CheckChessOverlap(int index) override { calls.push_back("Overlap:" + std::to_string(index)); }
  void OnChessFinsih(QZ::Main::ChessLogic&) override { calls.push_back("Finish"); }
  void OnChessMoveOver(QZ::Main::ChessLogic&) override { calls.push_back("MoveOver"); }
  bool CheckGetHongBaoOrBox(QZ::Main::ChessLogic&) override {
    calls.push_back("PickUp");
    return false;
  }
  void Shake() override { calls.push_back("Shake"); }
  void PlaySound(int soundId) override { sounds.push_back(soundId); }
  void OnEvent(const std::string& eventName) override { calls.push_back("Event:" + eventName); }
};

// An engine run with the entity group "Game" loading the real board and
// piece templates from the content folder, and a fake match engine.
class MatchEntityTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    QZ::Main::RegisterGameComponents(Engine::ComponentRegistry::Instance());
    Framework::FrameworkEntry::AddComponent<Framework::ObjectPoolManager>();
    Framework::FrameworkEntry::AddComponent<Framework::EventComponent>();
    Framework::FrameworkEntry::AddComponent<Framework::ResourceComponent>();
    entities = Framework::FrameworkEntry::AddComponent<Framework::EntityComponent>();
    ASSERT_TRUE(entities->AddEntityGroup(QZ::Main::ShowEntityExtension::GroupName, 60.0f, 16, 60.0f, 0));
    QZ::Main::MatchEntityHost::SetCurrent(&host);
    QZ::Main::ChessLogic::SetAnimated(true);
  }
  void TearDown() override {
    // Withdrawn before the engine goes down, so entities removed there no longer find the fake as
    // their host.
    QZ::Main::MatchEntityHost::SetCurrent(nullptr);
    // The switch is static and outlives the test, so it is put back for the next one whatever this
    // one set.
    QZ::Main::ChessLogic::SetAnimated(true);
    EngineTest::TearDown();
  }

  // Shows a board turned by `degrees` and waits until it reported itself.
  QZ::Main::MapLogic* ShowBoard(QZ::Main::MapSize size, float degrees = 0.0f) {
    host.size = size;
    // Cleared so that the wait below ends on the new board's report and not on an earlier board.
    host.map = nullptr;
    auto* data = Framework::ReferencePool::Acquire<QZ::Main::MapData>();
    data->SetPosition(QZ::Main::BoardConstants::MapPosition());
    data->SetRotation(Engine::Quaternion::Euler(0, 0, degrees));
    if (size == QZ::Main::MapSize::Normal) {
      QZ::Main::ShowEntityExtension::ShowMap(*entities, *data);
    } else {
      QZ::Main::ShowEntityExtension::ShowMinMap(*entities, *data);
    }
    // Loading can take several frames; after ten without a report the result is null, which the
    // test has to check.
    for (int frame = 0; frame < 10 && !host.map; ++frame) Step();
    return host.map;
  }

  // Shows a piece of `team` standing on `square` (or at `position` in base).
  QZ::Main::ChessLogic* ShowChess(QZ::Main::ChessTeam team, int stepNum, int square,
                                  Engine::Vector3 basePosition = Engine::Vector3(-3, -3, 0)) {
    auto* data = Framework::ReferencePool::Acquire<QZ::Main::ChessData>();
    data->ReSetChessData(stepNum, square, false, false);
    data->team = team;
    // With no board, or no point found for `square`, the piece stands at `basePosition`.
    const QZ::Main::MapPointData* point = host.map ? host.map->GetMapPointByIndex(square) : nullptr;
    const Engine::Vector3 at = point ? point->transform()->position() : basePosition;
    data->SetPosition(Engine::Vector3(at.x, at.y + QZ::Main::GameManager::OffsetYPos, at.z));
    QZ::Main::ShowEntityExtension::ShowChess(*entities, *data);
    for (int frame = 0; frame < 10 && !entities->HasEntity(data->Id()); ++frame) Step();
    Framework::Entity* entity = entities->GetEntity(data->Id());
    // Null when the piece did not load within the ten frames or its logic is not a ChessLogic.
    return entity ? dynamic_cast<QZ::Main::ChessLogic*>(entity->Logic()) : nullptr;
  }

  Engine::Vector3 Raised(int square) const {
    // Where a piece on this square stands, raised by the same offset ShowChess uses; the board
    // must be shown first.
    const Engine::Vector3 p = host.map->GetMapPointByIndex(square)->transform()->position();
    return Engine::Vector3(p.x, p.y + QZ::Main::GameManager::OffsetYPos, p.z);
  }

  FakeMatchHost host;
  Framework::EntityComponent* entities = nullptr;
};

}  // namespace Testing
