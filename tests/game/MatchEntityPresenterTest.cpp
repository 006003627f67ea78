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
           Engine::Vector3(square.x, square.y + BoardConstants::OffsetYPos, square.z));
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
           Engine::Vector3(slot.x, slot.y + BoardConstants::OffsetYPos, slot.z));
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
  int green = -1;
  for (size_t i = 0; i < game.LudoChesses.size() && green < 0; ++i) {
    if (game.LudoChesses[i].team != ChessTeam::Blue && game.LudoChesses[i].InBase()) green = static_cast<int>(i);
  }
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
  int green = -1;
  for (size_t i = 0; i < game.LudoChesses.size() && green < 0; ++i) {
    if (game.LudoChesses[i].team != ChessTeam::Blue && game.LudoChesses[i].InBase()) green = static_cast<int>(i);
  }
  ASSERT_GE(green, 0);
  Place(0, 10, 10);
  Place(green, 20, 10);
  game.CheckChessOverlap(10);
  const Engine::Vector3 normal = BoardConstants::ChessNormalSize();
  EXPECT_LT(presenter->PieceEntity(0)->transform()->localScale().x, normal.x);
  game.KillChess(green);
  EXPECT_FLOAT_EQ(presenter->PieceEntity(green)->transform()->localScale().x, normal.x);
}

}  // namespace
