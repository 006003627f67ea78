/*
 * Checks the board tables, the move rules and the placing of pieces on a shared square with small
 * hand-made positions. Most cases build pieces with Piece, pass them to a MatchRules function
 * together with a standard board or a finish step, and compare the answer with a worked value. The
 * rules hold no match of their own here: they work on the pieces passed in, and Step and the two
 * safety functions change those pieces directly.
 */
#include <gtest/gtest.h>

#include "game/match/BoardTopology.h"
#include "game/match/ChessLayout.h"
#include "game/match/MatchRules.h"
#include "MatchTestSupport.h"

namespace {

using namespace QZ::Main;

// Step and square are set independently and not checked against each other, so a case can give a
// step that does not belong to its square. A piece in base is written as step 0 on square -1.
MatchChess Piece(int id, ChessTeam team, int step, int square) {
  MatchChess chess;
  chess.id = id;
  chess.team = team;
  chess.StepNum = step;
  chess.CurMapPosIndex = square;
  return chess;
}

TEST(MatchBoard, StandardBoardsHaveTheirStarsStartsAndColumns) {
  const BoardTopology normal = BoardTopology::Standard(MapSize::Normal);
  EXPECT_EQ(normal.LoopCount(), 52);
  // The loop of 52 is followed by four home columns of 6 squares: 52 + 4 * 6 = 76. Red's column is
  // the second, hence 58 to 63.
  EXPECT_EQ(normal.SquareCount(), 76);
  std::vector<int> stars;
  for (int i = 0; i < normal.LoopCount(); ++i) {
    if (normal.IsStarPoint(i)) stars.push_back(i);
  }
  EXPECT_EQ(stars, (std::vector<int>{1, 9, 14, 22, 27, 35, 40, 48}));
  // Square 52 lies past the loop, at the head of Blue's home column, and counts as a star point
  // too.
  EXPECT_TRUE(normal.IsStarPoint(52));
  EXPECT_EQ(normal.HomeColumn(ChessTeam::Red), (std::vector<int>{58, 59, 60, 61, 62, 63}));
  EXPECT_EQ(normal.StartIndex(ChessTeam::Yellow), 40);

  const BoardTopology small = BoardTopology::Standard(MapSize::Min);
  stars.clear();
  for (int i = 0; i < small.LoopCount(); ++i) {
    if (small.IsStarPoint(i)) stars.push_back(i);
  }
  EXPECT_EQ(stars, (std::vector<int>{1, 8, 15, 22}));
  EXPECT_EQ(small.HomeColumn(ChessTeam::Yellow), (std::vector<int>{37, 38, 39}));
  EXPECT_EQ(small.StartIndex(ChessTeam::Last), -1);
  EXPECT_FALSE(small.HasSquare(-1));
}

TEST(MatchRules, DistanceWrapsAndRefusesBadSquares) {
  // Distance runs forward only: from 50 it is 2 squares to the wrap and 2 more to square 2. Equal
  // squares are a full lap apart, 52 and not 0.
  EXPECT_EQ(MatchRules::Distance(52, 50, 2), 4);
  EXPECT_EQ(MatchRules::Distance(52, 7, 7), 52);
  EXPECT_EQ(MatchRules::Distance(52, 2, 50), 48);
  EXPECT_EQ(MatchRules::Distance(52, -1, 3), MatchRules::kNoDistance);
  EXPECT_EQ(MatchRules::Distance(52, 53, 3), MatchRules::kNoDistance);
}

TEST(MatchRules, LegalMovesFollowBaseGoalAndCollectRules) {
  struct Case {
    int step;
    int die;
    bool collect;
    bool legal;
    int finish = 57;
  };
  // The goal must be hit exactly: from 55 a 2 reaches 57, while a 3 would make 58 and is refused.
  // Leaving base takes a six. Collect drops only the goal check, so 25 + 6 = 31 is legal there
  // with a finish of 30 but not in the other modes.
  const Case cases[] = {
      {55, 1, false, true}, {55, 2, false, true},  {55, 3, false, false}, {55, 6, false, false},
      {0, 5, false, false}, {0, 6, false, true},   {57, 1, false, false}, {20, 6, false, true},
      {28, 6, true, true},  {0, 3, true, false},
      // Collect pieces late in their lap have no goal to overshoot.
      {52, 6, true, true},  {25, 6, true, true, 30}, {28, 3, true, true, 30}, {25, 6, false, false, 30},
  };
  for (const Case& c : cases) {
    const std::vector<MatchChess> pieces{Piece(1, ChessTeam::Blue, c.step, c.step == 0 ? -1 : 1)};
    const auto candidates = MatchRules::Candidates(pieces, ChessTeam::Blue, c.die, c.collect, c.finish);
    EXPECT_EQ(!candidates.empty(), c.legal) << "StepNum " << c.step << " die " << c.die << " collect " << c.collect;
  }
}

TEST(MatchRules, NearestGoalDistanceLeavesFinishedPiecesOut) {
  struct Case {
    std::vector<int> steps;  // Blue's pieces
    int distance;
  };
  // The smallest remaining distance wins, and pieces already at 57 are skipped instead of giving
  // 0. Steps 10, 51 and 57 leave 47 and 6, so the answer is 6; a piece in base still has all 57 to
  // go.
  const Case cases[] = {
      {{57, 54}, 3}, {{57, 0}, 57}, {{57, 57}, MatchRules::kNoDistance}, {{10, 51, 57}, 6}, {{}, MatchRules::kNoDistance},
  };
  for (const Case& c : cases) {
    // This Red piece is one step from the goal and would turn the answers into 1 if sides were
    // mixed up.
    std::vector<MatchChess> pieces{Piece(9, ChessTeam::Red, 56, 3)};
    for (int step : c.steps) pieces.push_back(Piece(static_cast<int>(pieces.size()) + 1, ChessTeam::Blue, step, 5));
    EXPECT_EQ(MatchRules::NearestEndDistance(pieces, ChessTeam::Blue, 57), c.distance) << testing::PrintToString(c.steps);
  }
}

TEST(MatchRules, CandidatesListBasePiecesFirstAndOnlyTheSide) {
  const std::vector<MatchChess> pieces{Piece(1, ChessTeam::Blue, 5, 5), Piece(2, ChessTeam::Red, 0, -1),
                                       Piece(3, ChessTeam::Blue, 0, -1), Piece(4, ChessTeam::Blue, 10, 10)};
  // The results are indexes into the list, not ids: index 2 is the base piece with id 3, listed
  // first because the die is a six.
  EXPECT_EQ(MatchRules::Candidates(pieces, ChessTeam::Blue, 6, false, 57), (std::vector<int>{2, 0, 3}));
  EXPECT_EQ(MatchRules::Candidates(pieces, ChessTeam::Blue, 0, false, 57), std::vector<int>{});
}

TEST(MatchRules, PathsRunTheLoopThenTheOwnColumn) {
  const BoardTopology normal = BoardTopology::Standard(MapSize::Normal);
  const BoardTopology small = BoardTopology::Standard(MapSize::Min);
  struct Case {
    const BoardTopology* board;
    MatchChess chess;
    int roll;
    bool collect;
    std::vector<int> path;
  };
  // Red leaves the loop after square 12 and goes on at 58, the head of its own column. Green and
  // Yellow are still mid-lap, so Yellow just wraps from 51 to 0. In Collect the column is never
  // entered: Blue wraps from 27 to 0.
  const Case cases[] = {
      {&normal, Piece(1, ChessTeam::Blue, 50, 50), 4, false, {51, 52, 53, 54}},
      {&normal, Piece(1, ChessTeam::Red, 49, 10), 4, false, {11, 12, 58, 59}},
      {&normal, Piece(1, ChessTeam::Blue, 53, 53), 3, false, {54, 55, 56}},
      {&normal, Piece(1, ChessTeam::Green, 30, 4), 3, false, {5, 6, 7}},
      {&normal, Piece(1, ChessTeam::Yellow, 12, 51), 2, false, {0, 1}},
      {&small, Piece(1, ChessTeam::Blue, 27, 27), 3, true, {0, 1, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchRules::PathByRoll(*c.board, c.chess, c.roll, c.collect), c.path);
}

TEST(MatchRules, CollectLapStartsOverAtOne) {
  MatchChess chess = Piece(1, ChessTeam::Blue, 27, 27);
  std::vector<int> steps;
  for (int square : {0, 1, 2}) {
    MatchRules::Step(chess, square, true, 29);
    steps.push_back(chess.StepNum);
  }
  // The step after 28 would be 29, the limit passed in, and becomes 1, so a piece on its second
  // lap never looks like one in base.
  EXPECT_EQ(steps, (std::vector<int>{28, 1, 2}));
  EXPECT_EQ(chess.CurMapPosIndex, 2);
}

TEST(MatchRules, CapturesTakeLoneEnemiesOffPlainSquaresOnly) {
  const BoardTopology board = BoardTopology::Standard(MapSize::Normal);
  struct Case {
    const char* name;
    std::vector<MatchChess> pieces;  // the mover is piece 0
    std::vector<int> victims;
  };
  // Victims are indexes in list order. One arrival can take lone pieces of several sides at once,
  // but a pair of one side holds its square.
  const Case cases[] = {
      {"two singletons of two sides",
       {Piece(1, ChessTeam::Red, 10, 23), Piece(2, ChessTeam::Blue, 23, 23), Piece(3, ChessTeam::Green, 49, 23)},
       {1, 2}},
      {"a block of two",
       {Piece(1, ChessTeam::Red, 10, 23), Piece(2, ChessTeam::Blue, 23, 23), Piece(3, ChessTeam::Blue, 23, 23)},
       {}},
      {"a star square", {Piece(1, ChessTeam::Red, 9, 22), Piece(2, ChessTeam::Blue, 22, 22)}, {}},
      {"own piece only", {Piece(1, ChessTeam::Red, 10, 23), Piece(2, ChessTeam::Red, 10, 23)}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchRules::CaptureVictims(board, c.pieces, 0), c.victims) << c.name;
}

TEST(MatchRules, OwnPiecesSharingASquareAreSafeUntilOneLeaves) {
  const BoardTopology board = BoardTopology::Standard(MapSize::Normal);
  std::vector<MatchChess> pieces{Piece(1, ChessTeam::Blue, 5, 5), Piece(2, ChessTeam::Blue, 5, 5),
                                 Piece(3, ChessTeam::Red, 44, 5)};
  MatchRules::RefreshTeamSafety(board, pieces, ChessTeam::Blue);
  EXPECT_TRUE(pieces[0].IsSafe && pieces[1].IsSafe);
  EXPECT_FALSE(pieces[2].IsSafe);
  pieces[1].CurMapPosIndex = 9;
  pieces[1].StepNum = 9;
  MatchRules::RefreshTeamSafety(board, pieces, ChessTeam::Blue);
  // Red still stands on square 5, but an enemy's company does not protect in this refresh, so the
  // piece left behind loses its flag.
  EXPECT_FALSE(pieces[0].IsSafe);
  EXPECT_TRUE(pieces[1].IsSafe);  // star square
}

TEST(MatchRules, MatchStartSafetyCountsAnyPieceOnTheSquare) {
  const BoardTopology board = BoardTopology::Standard(MapSize::Normal);
  std::vector<MatchChess> pieces{Piece(1, ChessTeam::Blue, 5, 5), Piece(2, ChessTeam::Red, 44, 5),
                                 Piece(3, ChessTeam::Green, 57, 69), Piece(4, ChessTeam::Yellow, 3, 42)};
  MatchRules::InitSafeAndFinish(board, pieces, 57);
  // Unlike the per-side refresh, the start setup lets Blue and Red protect each other on square 5.
  // Green at step 57 is marked finished as well, and Yellow, alone on a plain square, stays
  // unsafe.
  EXPECT_TRUE(pieces[0].IsSafe && pieces[1].IsSafe);
  EXPECT_TRUE(pieces[2].IsSafe && pieces[2].IsFinish);
  EXPECT_FALSE(pieces[3].IsSafe);
}

TEST(MatchLayout, PiecesOnOneSquareFollowTheLayoutTable) {
  const Engine::Vector3 square(1.0f, 2.0f, 0.0f);
  const float y = 2.2f;
  struct Case {
    int count;
    int j;
    float x;
    float height;
    float scale;
  };
  // From three pieces up, a row holds three: middle, left, right, with 0.15 between them. Rows are
  // 0.2 apart here and the stack shifts up as it grows: with eight pieces, index 2 is at +0.1,
  // index 4 at -0.1 and index 7 at -0.3.
  const Case cases[] = {
      {1, 0, 1.0f, y, GameManager::ChessNormalSize.x},         {2, 0, 0.9f, y, GameManager::Chess2Size.x},
      {2, 1, 1.1f, y, GameManager::Chess2Size.x},            {3, 0, 1.0f, y, GameManager::Chess9Size.x},
      {3, 1, 0.85f, y, GameManager::Chess9Size.x},          {3, 2, 1.15f, y, GameManager::Chess9Size.x},
      {5, 2, 1.15f, y, GameManager::Chess9Size.x},          {5, 3, 1.0f, y - 0.2f, GameManager::Chess9Size.x},
      {8, 2, 1.15f, y + 0.1f, GameManager::Chess9Size.x},   {8, 4, 0.85f, y - 0.1f, GameManager::Chess9Size.x},
      {8, 7, 0.85f, y - 0.3f, GameManager::Chess9Size.x},   {12, 0, 1.0f, y + 0.2f, GameManager::Chess9Size.x},
      {12, 8, 1.15f, y - 0.2f, GameManager::Chess9Size.x},  {16, 15, 1.0f, y - 0.4f, GameManager::Chess9Size.x},
  };
  for (const Case& c : cases) {
    const auto placement = ChessLayout::Place(c.count, c.j, square);
    ASSERT_TRUE(placement.has_value()) << c.count;
    EXPECT_NEAR(placement->position.x, c.x, 1e-5f) << c.count << "/" << c.j;
    EXPECT_NEAR(placement->position.y, c.height, 1e-5f) << c.count << "/" << c.j;
    EXPECT_FLOAT_EQ(placement->scale.x, c.scale);
    // A lone piece gets no sorting order. In a group the order falls as the height rises, so 2.2
    // gives -220 and 2.0 gives -200, and the lower piece has the greater order.
    EXPECT_EQ(placement->sortingOrder.has_value(), c.count > 1);
    if (placement->sortingOrder) {
      EXPECT_EQ(*placement->sortingOrder, static_cast<int>(-(c.height * 100.0f)));
    }
  }
  // Sixteen pieces, four sides of four, are the most a square can lay out; one more gives no
  // placement.
  EXPECT_FALSE(ChessLayout::Place(17, 0, square).has_value());
}

}  // namespace
