/*
 * Checks the layout of both Ludo boards, first as plain data and then as entities shown in a
 * scene. The board table lists the expected loop, home columns and special squares; the topology
 * test compares it with CreateMap::Squares, and the entity tests reuse it for spawned maps.
 * Squares are numbered with the loop first, followed by one home column per team in the order
 * Blue, Red, Green, Yellow. The later tests show a board, read its MapData and hide it again
 * before another one is shown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/assets/AssetDatabase.h"
#include "engine/template/TemplateBuilder.h"
#include "game/match/CreateMap.h"
#include "MatchEntityTest.h"

namespace {

using QZ::Main::BoardConstants;
using QZ::Main::CreateMap;
using QZ::Main::MapSize;

// What each board must look like.
struct BoardCase {
  MapSize size;
  // Loop plus four columns: 52 + 4 × 6 = 76 on the normal board, 28 + 4 × 3 = 40 on the small one.
  int squares;
  int loop;
  int column;
  std::vector<int> starts;   // Blue, Red, Green, Yellow
  std::vector<int> entries;  // the square with each team's entry arrow
  std::vector<int> stars;    // loop squares that are safe
  std::vector<int> corners;  // i -> i + 1 is a diagonal step
};

// Along the loop a start lies two squares past the same team's entry, with wrap-around: Blue
// enters its column at 51 and starts at (51 + 2) % 52 = 1.
const BoardCase kBoards[] = {
    {MapSize::Normal, 76, 52, 6, {1, 14, 27, 40}, {51, 12, 25, 38}, {1, 9, 14, 22, 27, 35, 40, 48}, {5, 18, 31, 44}},
    {MapSize::Min, 40, 28, 3, {1, 8, 15, 22}, {27, 6, 13, 20}, {1, 8, 15, 22}, {2, 9, 16, 23}},
};

class BoardTopology : public ::testing::TestWithParam<BoardCase> {};

float Distance(Engine::Vector2 a, Engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST_P(BoardTopology, LoopColumnsStartsAndStars) {
  const BoardCase& board = GetParam();
  const std::vector<CreateMap::Square> squares = CreateMap::Squares(board.size);
  ASSERT_EQ(static_cast<int>(squares.size()), board.squares);
  EXPECT_EQ(BoardConstants::SquareCount(board.size), board.squares);
  EXPECT_EQ(BoardConstants::LoopSquareCount(board.size), board.loop);

  std::set<std::pair<float, float>> cells;
  for (int i = 0; i < board.loop; ++i) {
    const auto& here = squares[static_cast<size_t>(i)];
    // The modulo closes the loop, so the step from the last square back to square 0 is measured
    // too.
    const auto& next = squares[static_cast<size_t>((i + 1) % board.loop)];
    cells.insert({here.cell.x, here.cell.y});
    const bool corner = std::find(board.corners.begin(), board.corners.end(), i) != board.corners.end();
    // Squares lie one unit apart. At a corner the path moves by one on both axes, which gives the
    // square root of 2.
    EXPECT_FLOAT_EQ(Distance(here.cell, next.cell), corner ? std::sqrt(2.0f) : 1.0f) << "step " << i << " -> next";
    const bool star = std::find(board.stars.begin(), board.stars.end(), i) != board.stars.end();
    EXPECT_EQ(here.isStar, star) << "square " << i;
  }
  // A set drops duplicates, so two loop squares on the same cell would make it smaller than the
  // loop.
  EXPECT_EQ(static_cast<int>(cells.size()), board.loop) << "loop squares are distinct cells";

  const char* teams[] = {"Blue", "Red", "Green", "Yellow"};
  for (int t = 0; t < 4; ++t) {
    const auto& start = squares[static_cast<size_t>(board.starts[static_cast<size_t>(t)])];
    EXPECT_EQ(start.sprite, std::string(teams[t]) + "Cell");
    EXPECT_EQ(start.starSprite, std::optional<std::string>("Star"));

    // The column goes straight from the arrow square towards the centre.
    const auto& entry = squares[static_cast<size_t>(board.entries[static_cast<size_t>(t)])];
    ASSERT_TRUE(entry.arrowRotation.has_value()) << teams[t];
    // Unit vector from the entry square towards the board centre at (0, 0).
    const Engine::Vector2 inward(-entry.cell.x / std::hypot(entry.cell.x, entry.cell.y),
                                 -entry.cell.y / std::hypot(entry.cell.x, entry.cell.y));
    for (int j = 0; j < board.column; ++j) {
      // Columns follow the loop in team order: on the normal board Green (t = 2) begins at 52 + 2
      // × 6 = 64.
      const auto& home = squares[static_cast<size_t>(board.loop + t * board.column + j)];
      // Column squares are one unit apart, except the last, which is placed 0.75 from the centre
      // whatever the entry's distance.
      const float along = j == board.column - 1 ? std::hypot(entry.cell.x, entry.cell.y) - 0.75f : float(j + 1);
      EXPECT_FLOAT_EQ(home.cell.x, entry.cell.x + inward.x * along) << teams[t] << " column square " << j;
      EXPECT_FLOAT_EQ(home.cell.y, entry.cell.y + inward.y * along) << teams[t] << " column square " << j;
      EXPECT_TRUE(home.isStar);
      EXPECT_EQ(home.sprite, std::string(teams[t]) + (j == board.column - 1 ? "Destination" : "Cell"));
    }
  }
}

// The generated name shows in the test output which board failed.
INSTANTIATE_TEST_SUITE_P(Board, BoardTopology, ::testing::ValuesIn(kBoards),
                         [](const auto& info) { return info.param.size == MapSize::Normal ? "Map" : "MinMap"; });

class BoardEntity : public Testing::MatchEntityTest {};

TEST_F(BoardEntity, TemplatesHoldEveryNodeTheirComponentsNameAndEverySprite) {
  for (const char* path : {"Entity/Map/Map.prefab.json", "Entity/Map/MinMap.prefab.json", "Entity/Chess/Chess.prefab.json"}) {
    const Engine::TemplateAsset* asset = Engine::AssetDatabase::LoadTemplate(path);
    ASSERT_NE(asset, nullptr) << path << " (made by the build)";
    // Problems are reported one by one without stopping, so a single run lists them for all three
    // templates.
    for (const Engine::TemplateProblem& problem : Engine::TemplateBuilder::Validate(*asset)) {
      ADD_FAILURE() << problem.ToString();
    }
  }
}

TEST_F(BoardEntity, ShownBoardsFillTheirListsAndTurnForThePlayer) {
  for (const BoardCase& board : kBoards) {
    SCOPED_TRACE(board.squares);
    // A quarter turn makes a missed or doubled rotation visible in the positions checked below.
    QZ::Main::MapLogic* map = ShowBoard(board.size, 90.0f);
    ASSERT_NE(map, nullptr);
    const QZ::Main::MapData& data = *map->MapData();
    ASSERT_EQ(static_cast<int>(data.AllMapPoints.size()), board.squares);
    EXPECT_EQ(static_cast<int>(data.MapPoints.size()), board.loop);
    for (int t = 0; t < 4; ++t) {
      const auto& column = data.DestinationPoints(t);
      ASSERT_EQ(static_cast<int>(column.size()), board.column);
      EXPECT_EQ(column.front()->MapPointIndex, board.loop + t * board.column);
    }
    EXPECT_EQ(data.LudoBaseDatas.size(), 4u);
    EXPECT_EQ(data.LudoBaseDatas[2]->BaseStartPos.size(), 4u);
    for (int i = 0; i < board.squares; ++i) EXPECT_EQ(data.AllMapPoints[static_cast<size_t>(i)]->MapPointIndex, i);
    EXPECT_EQ(map->GetMapPointByIndex(-1), nullptr);
    EXPECT_NE(data.Eff_TeamFinish.get(), nullptr);

    // Squares and bases turn; the background stays upright.
    const Engine::Vector3 start = map->GetMapPointByIndex(board.starts[0])->transform()->position();
    const Engine::Vector3 centre = map->transform()->position();
    const float expectedScale =
        board.size == MapSize::Normal ? BoardConstants::MapScale : 5.0f / 3.0f * BoardConstants::MapScale;
    // World units per cell: the base cell size times the scale expected for this board.
    const float s = CreateMap::mapSize * expectedScale;
    // Square 1 is Blue's start on both boards, so it matches the start position read above.
    const Engine::Vector2 cell = CreateMap::Squares(board.size)[1].cell;  // turned by 90 degrees: (x, y) -> (-y, x)
    EXPECT_NEAR(start.x - centre.x, -cell.y * s, 1e-4);
    EXPECT_NEAR(start.y - centre.y, cell.x * s, 1e-4);
    // The background must cancel the board's 90 degrees to end up at 0.
    EXPECT_NEAR(map->transform()->Find("Bg")->eulerAngles().z, 0.0f, 1e-3);
    EXPECT_NEAR(map->transform()->localScale().x, expectedScale, 1e-6);
    // The host must be told about the board exactly once; clearing the calls lets the next board
    // be counted from zero.
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "SetCurMap"), 1);
    host.calls.clear();
    entities->HideAllLoadedEntities();
    Step();
  }
}

TEST_F(BoardEntity, APooledBoardShowsAgainWithTheNewTurnAndNoDuplicateSquares) {
  QZ::Main::MapLogic* first = ShowBoard(MapSize::Normal, 0.0f);
  ASSERT_NE(first, nullptr);
  entities->HideAllLoadedEntities();
  Step();
  QZ::Main::MapLogic* second = ShowBoard(MapSize::Normal, 180.0f);
  // The same pointer proves that the object was reused. Its lists must then be filled afresh:
  // appending would give 152 squares instead of 76.
  ASSERT_EQ(second, first) << "the pooled board object is shown again";
  EXPECT_EQ(second->MapData()->AllMapPoints.size(), 76u);
  EXPECT_EQ(second->MapData()->MapPoints.size(), 52u);
  EXPECT_EQ(second->MapData()->BlueDestinationPoints.size(), 6u);
  EXPECT_NEAR(second->transform()->Find("Points")->eulerAngles().z, 180.0f, 1e-3);
}

TEST_F(BoardEntity, SmallBoardBarriersShowUprightOnlyInCollectMode) {
  for (const auto mode : {QZ::Main::GameMode::Collect, QZ::Main::GameMode::Quick}) {
    host.mode = mode;
    // This rotation cancels the board's turn: 90 - 90 = 0, the angle expected of the barriers
    // below.
    host.upright = Engine::Quaternion::Euler(0, 0, -90);
    QZ::Main::MapLogic* map = ShowBoard(MapSize::Min, 90.0f);
    ASSERT_NE(map, nullptr);
    for (int t = 0; t < 4; ++t) {
      Engine::GameObject* barrier = map->MapData()->DestinationPoints(t).front()->Barrier.get();
      // The mode alone decides whether the barrier is shown; its upright angle is checked even
      // while it is hidden.
      EXPECT_EQ(barrier->activeSelf(), mode == QZ::Main::GameMode::Collect);
      EXPECT_NEAR(barrier->transform()->eulerAngles().z, 0.0f, 1e-3) << "upright on screen";
    }
    entities->HideAllLoadedEntities();
    Step();
  }
}

TEST_F(BoardEntity, WalkHighlightFadesInAndOutInTheTeamColourThenHides) {
  QZ::Main::MapLogic* map = ShowBoard(MapSize::Normal);
  ASSERT_NE(map, nullptr);
  host.rollTeam = QZ::Main::ChessTeam::Red;
  // Index -1 has no square, so the call must return without touching one.
  map->ShowWalkPathByIndex(-1);  // a piece in base: nothing
  map->ShowWalkPathByIndex(7);
  Engine::SpriteRenderer* walkPath = map->GetMapPointByIndex(7)->WalkPath.get();
  EXPECT_TRUE(walkPath->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(walkPath->color().r, 0.9f);
  // The elapsed time adds up over the three runs: nearly opaque after 0.3 s, still active after
  // 0.5 s and hidden by 0.65 s.
  RunFor(0.3);
  EXPECT_GT(walkPath->color().a, 0.8f);
  RunFor(0.2);
  EXPECT_TRUE(walkPath->gameObject()->activeSelf());
  RunFor(0.15);
  EXPECT_FALSE(walkPath->gameObject()->activeSelf());
}

}  // namespace
