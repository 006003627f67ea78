#include <gtest/gtest.h>

#include <algorithm>

#include "game/match/EmojiManager.h"
#include "game/match/EntityMatchPresenter.h"
#include "game/match/GameManager.h"
#include "MatchEntityTest.h"
#include "MatchTestSupport.h"

namespace {

using namespace QZ::Main;

void ExpectAt(const Engine::Vector3& actual, const Engine::Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
}

// The presenter with the sounds and vibrations it would play.
class RecordingPresenter : public EntityMatchPresenter {
 public:
  using EntityMatchPresenter::EntityMatchPresenter;
  void PlaySound(int soundId) override { sounds.push_back(soundId); }
  void Vibrate() override { ++vibrations; }
  int Sounds(int id) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), id)); }
  std::vector<int> sounds;
  int vibrations = 0;
};

// The engine playing a match on the real board and piece entities, walks done at once.
class MatchEntities : public Testing::MatchEntityTest {
 protected:
  void SetUp() override {
    MatchEntityTest::SetUp();
    ChessLogic::SetAnimated(false);
    readers = std::make_shared<MatchTesting::FakeReaders>();
    readers->missionRemain = 0;
    GameManager::Instance().SetReaders(readers);
    presenter = std::make_shared<RecordingPresenter>(GameManager::Instance(), *entities, [this] { ready = true; });
    GameManager::Instance().SetHost(presenter);
  }
  void TearDown() override {
    GameManager::ReleaseInstance();
    EmojiManager::ReleaseInstance();
    presenter.reset();
    MatchEntityTest::TearDown();
  }
  void Open() {
    GameManager& game = GameManager::Instance();
    game.SetGameData(CreateGameData(GameMode::Local, ChessTeam::Blue, MapSize::Normal, 2, 4, 0));
    game.CreateGame();
    game.ClearHongBaoAndBox();
    for (int frame = 0; frame < 30 && !ready; ++frame) Step();
  }
  const ChessData& EntityData(int chess) const { return *presenter->PieceEntity(chess)->m_ChessData; }
  // The first piece of the other side still in its base, or -1.
  static int FirstOpponentInBase() {
    const auto& pieces = GameManager::Instance().LudoChesses;
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (pieces[i].team != ChessTeam::Blue && pieces[i].InBase()) return static_cast<int>(i);
    }
    return -1;
  }

  std::shared_ptr<MatchTesting::FakeReaders> readers;
  // Puts the engine's piece and its entity at `square` with `stepNum` steps.
  void Place(int chess, int stepNum, int square) {
    GameManager::Instance().LudoChesses[static_cast<size_t>(chess)].ReSetChessData(stepNum, square, false, false);
    presenter->PieceEntity(chess)->m_ChessData->ReSetChessData(stepNum, square, false, false);
  }
  static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object && object->activeSelf(); }
  std::shared_ptr<RecordingPresenter> presenter;
  bool ready = false;
};

TEST_F(MatchEntities, TheBoardAndEveryPieceShowWhereTheEngineHasThem) {
  Open();
  ASSERT_TRUE(ready);
  ASSERT_NE(presenter->Board(), nullptr);
  for (int chess = 0; chess < 8; ++chess) {
    ASSERT_NE(presenter->PieceEntity(chess), nullptr) << chess;
    EXPECT_EQ(EntityData(chess).StepNum, GameManager::Instance().LudoChesses[static_cast<size_t>(chess)].StepNum);
    EXPECT_EQ(EntityData(chess).team, GameManager::Instance().LudoChesses[static_cast<size_t>(chess)].team);
  }
  EXPECT_EQ(EntityData(0).CurMapPosIndex, 1);
  EXPECT_EQ(EntityData(2).CurMapPosIndex, -1);
}

TEST_F(MatchEntities, APickedMoveWalksTheEntityAndTheEngineAgrees) {
  Open();
  GameManager& game = GameManager::Instance();
  game.RollLudo(3, 0, false);
  ASSERT_TRUE(game.WaitForPlayerChess);
  game.PlayerMoveChess(3, 0);
  EXPECT_EQ(game.LudoChesses[0].StepNum, 4);
  EXPECT_EQ(game.LudoChesses[0].CurMapPosIndex, 4);
  EXPECT_EQ(EntityData(0).StepNum, 4);
  EXPECT_EQ(EntityData(0).CurMapPosIndex, 4);
  const Engine::Vector3 square = presenter->Board()->GetMapPointByIndex(4)->transform()->position();
  ExpectAt(presenter->PieceEntity(0)->transform()->position(),
           Engine::Vector3(square.x, square.y + GameManager::OffsetYPos, square.z));
  EXPECT_EQ(game.CurRollTeam, ChessTeam::Green);
}

TEST_F(MatchEntities, ACapturedPieceWalksBackToItsFirstFreeBaseSlot) {
  Open();
  GameManager& game = GameManager::Instance();
  game.RollLudo(3, 0, false);
  game.PlayerMoveChess(3, 0);
  game.KillChess(0);
  EXPECT_EQ(EntityData(0).StepNum, 0);
  EXPECT_EQ(EntityData(0).CurMapPosIndex, -1);
  const auto& slots = presenter->Board()->MapData()->LudoBaseDatas[0]->BaseStartPos;
  const Engine::Vector3 slot = slots[0]->position();
  ExpectAt(presenter->PieceEntity(0)->transform()->position(),
           Engine::Vector3(slot.x, slot.y + GameManager::OffsetYPos, slot.z));
}

// Where the engine and the pieces both know of a sound or a vibration, it
// plays once: the arrival sound of a piece reaching home, and one vibration
// for the player's captured piece (with the vibration switch on).
TEST_F(MatchEntities, APiecesSoundsAndTheCaptureVibrationPlayOnce) {
  readers->shakeOn = true;
  Open();
  GameManager& game = GameManager::Instance();
  const auto& column = game.Board().HomeColumn(ChessTeam::Blue);
  Place(0, game.FinishStepNum - 1, column[column.size() - 2]);
  game.RollLudo(1, 0, false);
  ASSERT_TRUE(game.WaitForPlayerChess);
  game.PlayerMoveChess(1, 0);
  ASSERT_TRUE(game.LudoChesses[0].IsFinish);
  EXPECT_EQ(presenter->Sounds(7), 1) << "the arrival sound";

  presenter->sounds.clear();
  presenter->vibrations = 0;
  game.CurRollTeam = ChessTeam::Green;  // a computer side captures
  game.KillChess(1);
  EXPECT_EQ(presenter->Sounds(30), 1);
  EXPECT_EQ(presenter->Sounds(3), 1);
  EXPECT_EQ(presenter->Sounds(8), 1);
  EXPECT_EQ(presenter->vibrations, 1) << "the returning piece's, not the engine's as well";
}

// On the player's turn the pieces a move would capture show their marker and
// the squares on the way show theirs; the markers go as the move starts.
TEST_F(MatchEntities, CaptureHintsShowOnTheBoardUntilTheMoveStarts) {
  Open();
  GameManager& game = GameManager::Instance();
  const int green = FirstOpponentInBase();
  ASSERT_GE(green, 0);
  Place(green, 20, 4);
  game.RollLudo(3, 0, false);
  ASSERT_TRUE(game.WaitForPlayerChess);
  EXPECT_TRUE(Shown(presenter->PieceEntity(green)->m_ChessData->BeKilled));
  MapLogic& board = *presenter->Board();
  EXPECT_TRUE(Shown(board.GetMapPointByIndex(2)->KillPathIcon));
  EXPECT_TRUE(Shown(board.GetMapPointByIndex(3)->KillPathIcon));
  EXPECT_FALSE(Shown(board.GetMapPointByIndex(4)->KillPathIcon));
  game.PlayerMoveChess(3, 0);
  EXPECT_FALSE(Shown(board.GetMapPointByIndex(2)->KillPathIcon));
  EXPECT_FALSE(Shown(board.GetMapPointByIndex(3)->KillPathIcon));
  EXPECT_FALSE(Shown(presenter->PieceEntity(green)->m_ChessData->BeKilled));
  EXPECT_TRUE(game.LudoChesses[static_cast<size_t>(green)].InBase()) << "captured";
}

// Pieces sharing a square shrink; a captured one goes back at its own size.
TEST_F(MatchEntities, SharedSquaresShrinkAndACapturedPieceReturnsAtItsOwnSize) {
  Open();
  GameManager& game = GameManager::Instance();
  const int green = FirstOpponentInBase();
  ASSERT_GE(green, 0);
  Place(0, 10, 10);
  Place(green, 20, 10);
  game.CheckChessOverlap(10);
  const Engine::Vector3 normal = GameManager::ChessNormalSize;
  EXPECT_LT(presenter->PieceEntity(0)->transform()->localScale().x, normal.x);
  game.KillChess(green);
  EXPECT_FLOAT_EQ(presenter->PieceEntity(green)->transform()->localScale().x, normal.x);
}

// The board's squares carry the engine's pick-ups: flag and icon come and
// go with them, and the match's close takes them all off.
TEST_F(MatchEntities, TheBoardsSquaresCarryTheEnginesPickUps) {
  Open();
  GameManager& game = GameManager::Instance();
  MapLogic& board = *presenter->Board();
  const auto expectBoardAsEngine = [&](const char* when) {
    for (int i = 0; i < game.Board().LoopCount(); ++i) {
      const MapPointData& point = *board.GetMapPointByIndex(i);
      EXPECT_EQ(point.IsHongBaoPoint, game.IsHongBaoPoint(i)) << when << ", square " << i;
      EXPECT_EQ(point.IsBoxPoint, game.IsBoxPoint(i)) << when << ", square " << i;
      EXPECT_EQ(Shown(point.HongBaoIcon), game.IsHongBaoPoint(i)) << when << ", square " << i;
      EXPECT_EQ(Shown(point.BoxIcon), game.IsBoxPoint(i)) << when << ", square " << i;
    }
  };
  game.PlacePickUp(4, false);
  game.PlacePickUp(6, true);
  ASSERT_TRUE(board.GetMapPointByIndex(4)->IsHongBaoPoint);
  ASSERT_TRUE(board.GetMapPointByIndex(6)->IsBoxPoint);
  expectBoardAsEngine("placed");

  game.RollLudo(3, 0, false);
  game.PlayerMoveChess(3, 0);
  EXPECT_FALSE(board.GetMapPointByIndex(4)->IsHongBaoPoint) << "picked up";
  expectBoardAsEngine("after the pick-up");

  game.CloseGame();
  for (int i = 0; i < game.Board().LoopCount(); ++i) {
    EXPECT_FALSE(board.GetMapPointByIndex(i)->IsHongBaoPoint) << i;
    EXPECT_FALSE(board.GetMapPointByIndex(i)->IsBoxPoint) << i;
  }
}

// A walk off a shared square, played frame by frame: the engine hears of
// every step as the piece makes it, so the piece left behind stands alone at
// full size while the walk goes on; the mover takes its place beside the
// Blue piece on the landing square, and the lone enemy piece there (shrunk
// beside that Blue one) is captured and goes back at its own size.
TEST_F(MatchEntities, AWalkOffASharedSquareFreesThePieceLeftBehindAtOnce) {
  Open();
  GameManager& game = GameManager::Instance();
  const int green = FirstOpponentInBase();
  ASSERT_GE(green, 0);
  Place(2, 4, 4);
  Place(green, 20, 4);
  game.CheckChessOverlap(4);
  const float normal = GameManager::ChessNormalSize.x;
  ChessLogic& mover = *presenter->PieceEntity(0);
  ChessLogic& leftBehind = *presenter->PieceEntity(1);
  ChessLogic& victim = *presenter->PieceEntity(green);
  ASSERT_EQ(game.LudoChesses[1].CurMapPosIndex, 1) << "pieces 0 and 1 share Blue's start square";
  ASSERT_FLOAT_EQ(leftBehind.transform()->localScale().x, GameManager::Chess2Size.x);
  ASSERT_FLOAT_EQ(victim.transform()->localScale().x, GameManager::Chess2Size.x);

  ChessLogic::SetAnimated(true);
  game.RollLudo(3, 0, false);
  ASSERT_TRUE(game.WaitForPlayerChess);
  game.PlayerMoveChess(3, 0);
  RunFor(0.3);
  ASSERT_TRUE(mover.IsMoving());
  EXPECT_EQ(game.LudoChesses[0].CurMapPosIndex, 3) << "the engine has the second step already";
  EXPECT_EQ(game.LudoChesses[0].CurMapPosIndex, EntityData(0).CurMapPosIndex);
  EXPECT_FLOAT_EQ(leftBehind.transform()->localScale().x, normal);
  const Engine::Vector3 start = presenter->Board()->GetMapPointByIndex(1)->transform()->position();
  ExpectAt(leftBehind.transform()->position(), Engine::Vector3(start.x, start.y + GameManager::OffsetYPos, start.z));
  EXPECT_EQ(game.LudoChesses[static_cast<size_t>(green)].CurMapPosIndex, 4) << "not captured before the landing";

  RunFor(0.4);  // the walk ends at 0.6 s, then the victim's way back starts
  EXPECT_FALSE(mover.IsMoving());
  EXPECT_FLOAT_EQ(mover.transform()->localScale().x, GameManager::Chess2Size.x) << "it shares square 4 now";
  EXPECT_TRUE(game.LudoChesses[static_cast<size_t>(green)].InBase()) << "captured";
  ASSERT_TRUE(victim.IsMoving()) << "on its way back";
  EXPECT_FLOAT_EQ(victim.transform()->localScale().x, normal);
  RunFor(1.0);
  EXPECT_FALSE(victim.IsMoving());
  EXPECT_FLOAT_EQ(victim.transform()->localScale().x, normal);
  EXPECT_EQ(EntityData(green).CurMapPosIndex, -1);
}

}  // namespace
