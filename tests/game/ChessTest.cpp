/*
 * Tests the movement of a board piece, first as bare bookkeeping with ChessWalk on a plain
 * ChessData, then through a ChessLogic entity standing on a board. In the entity tests the board
 * is shown before the piece, a call such as OnSelect or BackToBase starts the move, and RunFor
 * advances the manual clock. The host records calls and sounds in order, so the tests can tell
 * what was reported at the start of a move, during it and after it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/world/Collider2D.h"
#include "engine/world/Physics2D.h"
#include "game/match/ChessWalk.h"
#include "MatchEntityTest.h"

namespace {

using QZ::Main::ChessData;
using QZ::Main::ChessTeam;
using QZ::Main::ChessWalk;
using QZ::Main::GameMode;
using QZ::Main::MapSize;

// --- the bookkeeping alone ---

struct WalkCase {
  const char* name;
  GameMode mode;
  MapSize size;
  int stepNum;  // before
  int steps;
  int expectedStepNum;
  bool finished;
};

// The expected counts follow from the lap lengths. On the Normal board 51 + 6 = 57 is the goal and
// 56 is one short of it; on the Min board the goal is 30. Collect has no goal: a Normal lap is 52
// steps, so 50 + 3 = 53 becomes 1, and a Min lap is 28, so 28 + 2 = 30 becomes 2.
const WalkCase kWalks[] = {
    {"TakeOff", GameMode::Local, MapSize::Normal, 0, 1, 1, false},
    {"IntoTheGoal", GameMode::Local, MapSize::Normal, 51, 6, 57, true},
    {"SmallGoal", GameMode::Quick, MapSize::Min, 27, 3, 30, true},
    {"ShortOfTheGoal", GameMode::Online, MapSize::Normal, 50, 6, 56, false},
    {"CollectLapStartsAgain", GameMode::Collect, MapSize::Normal, 50, 3, 1, false},
    {"CollectSmallLap", GameMode::Collect, MapSize::Min, 28, 2, 2, false},
};

class ChessWalkTable : public ::testing::TestWithParam<WalkCase> {};

// Step is handed the square to enter and does not choose it, so the loop index can serve as the
// square whatever the team.
TEST_P(ChessWalkTable, StepsCountLapsAndArrive) {
  const WalkCase& c = GetParam();
  const auto rules = ChessWalk::Rules::For(c.mode, c.size);
  ChessData data;
  // A piece with no steps starts in base at -1. The others start at 100, a square the loop does
  // not enter, so the first returned value can come only from the record.
  data.ReSetChessData(c.stepNum, c.stepNum == 0 ? -1 : 100, false, false);
  int left = data.CurMapPosIndex;
  for (int i = 0; i < c.steps; ++i) {
    EXPECT_EQ(ChessWalk::Step(data, i, rules), left) << "returns the square left";
    left = i;
  }
  EXPECT_EQ(data.CurMapPosIndex, c.steps - 1);
  EXPECT_EQ(data.StepNum, c.expectedStepNum);
  // Arrive comes after the last step and must agree with the flag it leaves in the record, for
  // unfinished walks too.
  EXPECT_EQ(ChessWalk::Arrive(data, rules), c.finished);
  EXPECT_EQ(data.IsFinish, c.finished);
}

// The case name becomes part of the test name, so names in the table must be unique and limited to
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Chess, ChessWalkTable, ::testing::ValuesIn(kWalks),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the piece entity on a board, with the manual clock ---

class ChessEntity : public Testing::MatchEntityTest {
 protected:
  // Compares whole strings, so "Overlap:5" would not count an "Overlap:50".
  int Count(const std::string& call) const { return static_cast<int>(std::count(host.calls.begin(), host.calls.end(), call)); }
  int Sounds(int id) const { return static_cast<int>(std::count(host.sounds.begin(), host.sounds.end(), id)); }
};

// Leaves z out of the comparison and allows for rounding in the moves.
void ExpectAt(const Engine::Vector3& actual, const Engine::Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
}

TEST_F(ChessEntity, ShowsItsTeamSkinAndIsPickedByItsCollider) {
  ASSERT_NE(ShowBoard(MapSize::Normal), nullptr);
  QZ::Main::ChessLogic* red = ShowChess(ChessTeam::Red, 1, 14);
  ASSERT_NE(red, nullptr);
  Engine::Transform* skins = red->transform()->Find("Skins");
  // Exactly one of the four skins may be active, and Red's is child 1.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(skins->GetChild(i)->gameObject()->activeSelf(), i == 1);
  EXPECT_EQ(red->SkinRenderer()->transform()->parent(), skins);
  EXPECT_EQ(Count("Show"), 1);
  const Engine::Vector3 at = red->transform()->position();
  Engine::Collider2D* hit = Engine::Physics2D::OverlapPoint(Engine::Vector2(at.x, at.y));
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->gameObject(), red->gameObject());
}

TEST_F(ChessEntity, TakeOffThenAWalkAcrossTheLoopEnd) {
  ASSERT_NE(ShowBoard(MapSize::Normal), nullptr);
  QZ::Main::ChessLogic* red = ShowChess(ChessTeam::Red, 0, -1);
  ASSERT_NE(red, nullptr);
  // A reference to the piece's own record, so the reset further down moves the piece's bookkeeping
  // in place.
  ChessData& data = *red->m_ChessData;

  // A six takes the piece out of base by one square, not six: StepNum goes from 0 to 1 and the
  // piece lands on 14.
  red->OnSelect(6);
  EXPECT_EQ(host.sounds, std::vector<int>{29});
  EXPECT_EQ(data.StepNum, 1) << "the step is counted as it starts";
  EXPECT_EQ(Count("Overlap:-1"), 1);
  RunFor(0.25);
  EXPECT_FALSE(red->IsMoving());
  EXPECT_EQ(data.CurMapPosIndex, 14);
  EXPECT_EQ(host.sounds, (std::vector<int>{29, 34}));
  ExpectAt(red->transform()->position(), Raised(14));
  EXPECT_EQ(Count("MoveOver"), 1);

  // From square 50 over 51 and 0: four steps of 0.2 s, highlights on the squares left.
  data.ReSetChessData(37, 50, false, false);
  // Drops what the take-off recorded, so the counts below belong to the second walk.
  host.calls.clear();
  host.sounds.clear();
  red->OnSelect(4);
  EXPECT_TRUE(host.map->GetMapPointByIndex(50)->WalkPath->gameObject()->activeSelf()) << "the square left lights up";
  EXPECT_FALSE(host.map->GetMapPointByIndex(51)->WalkPath->gameObject()->activeSelf()) << "not the square reached";
  EXPECT_EQ(Count("Step:51"), 1) << "each step is reported as it starts";
  EXPECT_EQ(Count("Step:0"), 0);
  // At 0.7 s the fourth step, begun at 0.6 s, is still running. It ends at 0.8 s, which the next
  // 0.15 s passes.
  RunFor(0.7);
  EXPECT_TRUE(red->IsMoving());
  EXPECT_EQ(Count("MoveOver"), 0);
  EXPECT_EQ(Count("Step:0") + Count("Step:1") + Count("Step:2"), 3) << "every step reported before the walk ends";
  RunFor(0.15);
  EXPECT_FALSE(red->IsMoving());
  EXPECT_EQ(data.CurMapPosIndex, 2);
  // 37 + 4 = 41: crossing from square 51 to 0 changes the square index but not the step count.
  EXPECT_EQ(data.StepNum, 41);
  EXPECT_EQ(Sounds(34), 4) << "after every step, the last one included";
  EXPECT_EQ(Count("Overlap:50"), 1) << "the square left on the first step only";
  EXPECT_EQ(host.calls.back(), "MoveOver");
  ExpectAt(red->transform()->position(), Raised(2));
  EXPECT_TRUE(host.map->GetMapPointByIndex(1)->WalkPath->gameObject()->activeSelf());
  EXPECT_FALSE(host.map->GetMapPointByIndex(2)->WalkPath->gameObject()->activeSelf());
}

TEST_F(ChessEntity, EntersItsHomeColumnAndArrivesBeforeTheMoveIsOver) {
  ASSERT_NE(ShowBoard(MapSize::Normal), nullptr);
  // Step 1 is square 14 for Red, so step 51 is 50 squares further: 64 - 52 = 12 on the loop of 52.
  // Six more steps give 57, the goal.
  QZ::Main::ChessLogic* red = ShowChess(ChessTeam::Red, 51, 12);
  ASSERT_NE(red, nullptr);
  host.calls.clear();
  red->OnSelect(6);
  // Six steps of 0.2 s take 1.2 s.
  RunFor(1.3);
  const ChessData& data = *red->m_ChessData;
  EXPECT_EQ(data.StepNum, 57);
  EXPECT_EQ(data.CurMapPosIndex, 63) << "Red's goal";
  EXPECT_TRUE(data.IsFinish);
  EXPECT_EQ(Sounds(7), 1);
  const auto finish = std::find(host.calls.begin(), host.calls.end(), "Finish");
  const auto over = std::find(host.calls.begin(), host.calls.end(), "MoveOver");
  ASSERT_NE(finish, host.calls.end());
  // The iterators point into the list of calls in recorded order, so the smaller one happened
  // first.
  EXPECT_LT(finish, over);
}

TEST_F(ChessEntity, GoesBackToBaseOverItsWayIn0_4Seconds) {
  ASSERT_NE(ShowBoard(MapSize::Normal), nullptr);
  QZ::Main::ChessLogic* blue = ShowChess(ChessTeam::Blue, 5, 5);
  ASSERT_NE(blue, nullptr);
  host.wayBack = {Raised(4), Raised(3), Raised(2), Raised(1), Engine::Vector3(-3.5f, -2.5f, 0)};
  // The piece adds OffsetYPos to the points of the way back, so they are given without it. The
  // last point is stored at -2.5 - OffsetYPos and the piece comes to rest at -2.5.
  for (auto& p : host.wayBack) p.y -= QZ::Main::GameManager::OffsetYPos;
  blue->BackToBase();
  EXPECT_EQ(host.sounds, (std::vector<int>{3, 8}));
  // The record is back in base before any time has passed; the way back that follows moves just
  // the picture.
  EXPECT_EQ(blue->m_ChessData->StepNum, 0);
  EXPECT_EQ(blue->m_ChessData->CurMapPosIndex, -1);
  EXPECT_EQ(Count("Shake"), 1) << "the player's own piece";
  // The whole way takes 0.4 s however many points it has: still moving at 0.3 s, done by 0.45 s.
  RunFor(0.3);
  EXPECT_TRUE(blue->IsMoving());
  RunFor(0.15);
  EXPECT_FALSE(blue->IsMoving());
  ExpectAt(blue->transform()->position(), Engine::Vector3(-3.5f, -2.5f, 0));
  EXPECT_EQ(Count("PickUp"), 0) << "no pick-up test for a piece in base";
}

TEST_F(ChessEntity, InstantMovesRunWholeInsideTheCall) {
  ASSERT_NE(ShowBoard(MapSize::Min), nullptr);
  host.size = MapSize::Min;
  host.mode = GameMode::Collect;
  QZ::Main::ChessLogic* green = ShowChess(ChessTeam::Green, 27, 13);
  ASSERT_NE(green, nullptr);
  // The switch is static, so it belongs to the class and not to this piece. With it off, the
  // checks below need no RunFor.
  QZ::Main::ChessLogic::SetAnimated(false);
  green->OnSelect(3);
  EXPECT_EQ(Count("MoveOver"), 1);
  // 27 + 3 = 30 steps, less the lap of 28, leaves 2.
  EXPECT_EQ(green->m_ChessData->StepNum, 2) << "a lap starts over in Collect mode";
  EXPECT_EQ(green->m_ChessData->CurMapPosIndex, 16);
  EXPECT_FALSE(green->m_ChessData->IsFinish);
  ExpectAt(green->transform()->position(), Raised(16));

  host.wayBack = {Raised(15)};
  host.wayBack[0].y -= QZ::Main::GameManager::OffsetYPos;
  // Unlike a return to base, this leaves the piece on the board at step 1, so the pick-up and
  // overlap tests do run for the square it lands on.
  green->BackToStart();
  EXPECT_EQ(green->m_ChessData->StepNum, 1);
  EXPECT_TRUE(green->m_ChessData->IsSafe);
  EXPECT_EQ(green->m_ChessData->CurMapPosIndex, 15);
  EXPECT_EQ(Count("PickUp"), 1);
  EXPECT_EQ(Count("Overlap:15"), 1);
}

TEST_F(ChessEntity, MarkingTwiceSavesOnceAndUnmarkingRestores) {
  ASSERT_NE(ShowBoard(MapSize::Normal), nullptr);
  QZ::Main::ChessLogic* blue = ShowChess(ChessTeam::Blue, 1, 1);
  ASSERT_NE(blue, nullptr);
  const int order = blue->SkinRenderer()->sortingOrder();
  // A scale other than 1 tells a restored scale from one that was merely reset.
  blue->transform()->SetLocalScale(Engine::Vector3(0.5f, 0.5f, 0.5f));
  blue->CanSelect();
  // A second mark must not save the raised order as the original; EndSelect would then leave the
  // piece 10000 too high.
  blue->CanSelect();
  EXPECT_EQ(blue->SkinRenderer()->sortingOrder(), order + 10000);
  EXPECT_TRUE(blue->CanSelectIcon()->activeSelf());
  RunFor(0.5);
  EXPECT_NE(blue->SkinRenderer()->material()->GetFloat("_Brightness"), 1.0f) << "the pulse runs";
  blue->EndSelect();
  // The second call finds nothing marked and must leave the restored values as they are.
  blue->EndSelect();
  EXPECT_EQ(blue->SkinRenderer()->sortingOrder(), order);
  EXPECT_FLOAT_EQ(blue->transform()->localScale().x, 0.5f);
  EXPECT_FALSE(blue->CanSelectIcon()->activeSelf());
  EXPECT_FLOAT_EQ(blue->SkinRenderer()->material()->GetFloat("_Brightness"), 1.0f);
  EXPECT_EQ(blue->SkinRenderer()->transform()->localPosition(), Engine::Vector3());
}

}  // namespace
