#include <gtest/gtest.h>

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

// The engine playing a match on the real board and piece entities, walks done at once.
class MatchEntities : public Testing::MatchEntityTest {
 protected:
  void SetUp() override {
    MatchEntityTest::SetUp();
    ChessLogic::SetAnimated(false);
    readers = std::make_shared<MatchTesting::FakeReaders>();
    readers->missionRemain = 0;
    GameManager::Instance().SetReaders(readers);
    presenter = std::make_shared<EntityMatchPresenter>(GameManager::Instance(), *entities, [this] { ready = true; });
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
  std::shared_ptr<EntityMatchPresenter> presenter;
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

}  // namespace
