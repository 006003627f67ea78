/*
 * Brings sides or single pieces home and checks the places, the GetBet notice and the result
 * string that follow. Each case sets up a match, puts pieces on their squares instead of playing
 * turns, then calls the engine's arrival or pickup handler. What the engine sends out is read back
 * from the recording host, while places come from the engine's own team data.
 */
#include <gtest/gtest.h>

#include "MatchTestSupport.h"

namespace {

using namespace MatchTesting;

class RankingFlow : public MatchTest {
 protected:
  // Brings every piece of `team` home, the last one through the engine.
  void FinishSide(ChessTeam team) {
    // The side holds the turn and all its pieces are home before the single arrival call; only the
    // last piece is announced, the others are just placed.
    game().CurRollTeam = team;
    const int count = game().CurChessNum;
    for (int k = 0; k < count; ++k) Place(PieceOf(team, k), game().FinishStepNum);
    game().OnChessFinsih(PieceOf(team, count - 1));
  }
};

TEST_F(RankingFlow, FinishOrdersGivePlacesOnePayoutAndTheResult) {
  struct Case {
    const char* name;
    GameMode mode;
    int players;
    std::vector<ChessTeam> order;
    int playerPlace;
    const char* result;
    int getBetAfter;  // finishes before the match is decided
  };
  // The notice is due once the player is home or one side is left. With Red, Green and Yellow home
  // in that order it appears at the third finish, and Blue gets place 4 without finishing.
  const Case cases[] = {
      {"2 sides, player first", GameMode::Local, 2, {ChessTeam::Blue, ChessTeam::Green}, 1, "success", 1},
      {"2 sides, computer first", GameMode::Local, 2, {ChessTeam::Green, ChessTeam::Blue}, 2, "fail", 1},
      {"4 sides, three computers first", GameMode::Online, 4, {ChessTeam::Red, ChessTeam::Green, ChessTeam::Yellow},
       4, "uncompleted", 3},
      {"4 sides, player second", GameMode::Quick, 4, {ChessTeam::Red, ChessTeam::Blue, ChessTeam::Green}, 2, "fail",
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The host outlives a row, so notices and results left from the previous match would spoil the
    // counts; the states are cleared further down for the same reason.
    host->notices.clear();
    host->results.clear();
    Begin(c.mode, MapSize::Normal, c.players);
    AllToBase();
    for (size_t k = 0; k < c.order.size(); ++k) {
      FinishSide(c.order[k]);
      EXPECT_EQ(host->Count(MatchNotice::GetBet), static_cast<int>(k + 1) >= c.getBetAfter ? 1 : 0) << k;
    }
    game().ChangeCurRollTeam();  // every side may be home now: still one payout
    EXPECT_EQ(host->Count(MatchNotice::GetBet), 1);
    EXPECT_EQ(game().GetChessTeamDataByTeam(ChessTeam::Blue)->ranking, c.playerPlace);
    for (size_t k = 0; k < c.order.size(); ++k)
      EXPECT_EQ(game().GetChessTeamDataByTeam(c.order[k])->ranking, static_cast<int>(k + 1));
    // The second call must add neither a result nor another QuitGame state.
    game().ShowResultForm();
    game().ShowResultForm();
    EXPECT_EQ(host->results, std::vector<std::string>{c.result});
    EXPECT_EQ(host->Count(GameState::QuitGame), 1);
    host->states.clear();
    game().CloseGame();
  }
}

TEST_F(RankingFlow, AComputerHomeInStageLosesAtOnce) {
  readers->stage = MatchReaders::StageSetup{7, {2}, {}, {3}};
  game().SetGameData(CreateGameData(GameMode::Stage, ChessTeam::Blue, MapSize::Normal, 2, 2, 0));
  game().CreateGame();
  FinishSide(ChessTeam::Green);
  EXPECT_EQ(host->Count(MatchNotice::GetBet), 0);
  // The result is there although ShowResultForm is not called here, and stage number 7 is written
  // with three digits in the report.
  EXPECT_EQ(host->results, std::vector<std::string>{"uncompleted"});
  EXPECT_FALSE(std::find(host->reports.begin(), host->reports.end(), "OnFailed:Stage_007:uncompleted") ==
               host->reports.end());
}

TEST_F(RankingFlow, TutorialArrivalOffersTheRewardInsteadOfAPayout) {
  readers->guideComplete = false;
  Begin(GameMode::Local, MapSize::Min, 2);
  game().CurRollTeam = ChessTeam::Blue;
  Place(PieceOf(ChessTeam::Blue, 0), game().FinishStepNum);
  game().OnChessFinsih(PieceOf(ChessTeam::Blue, 0));
  EXPECT_EQ(host->arriveDialogs, 1);
  EXPECT_TRUE(game().CanRewardRoll) << "a piece home with more to bring earns a roll";
  // FinishSide places piece 0 again but announces only the last piece, so the dialog count goes
  // from 1 to 2.
  FinishSide(ChessTeam::Blue);
  EXPECT_EQ(host->arriveDialogs, 2);
  EXPECT_EQ(host->Count(MatchNotice::GetBet), 0);
  EXPECT_TRUE(game().IsPlayerFinish);
}

TEST_F(RankingFlow, CollectFourthBoxWinsOnceAndIsASuccess) {
  Begin(GameMode::Collect, MapSize::Min, 2, 2);
  game().IsOpenAuto = true;
  // With three boxes on each side, either side's next box is its fourth. Blue picks up first, so
  // Green's must neither pay again nor take first place.
  game().GetChessTeamDataByTeam(ChessTeam::Blue)->getBoxNum = 3;
  game().GetChessTeamDataByTeam(ChessTeam::Green)->getBoxNum = 3;
  const int mover = PieceOf(ChessTeam::Blue, 0);
  game().PlacePickUp(3, true);
  game().CurRollTeam = ChessTeam::Blue;
  Place(PieceOf(ChessTeam::Blue, 1), 10);
  game().LudoChesses[static_cast<size_t>(mover)].CurMapPosIndex = 3;
  game().CheckGetHongBaoOrBox(mover);
  EXPECT_EQ(host->Count(MatchNotice::GetBet), 1);
  EXPECT_EQ(game().GetChessTeamDataByTeam(ChessTeam::Blue)->ranking, 1);
  // A later fourth box of the other side changes nothing.
  game().PlacePickUp(20, true);
  const int green = PieceOf(ChessTeam::Green, 0);
  game().LudoChesses[static_cast<size_t>(green)].CurMapPosIndex = 20;
  game().CheckGetHongBaoOrBox(green);
  EXPECT_EQ(host->Count(MatchNotice::GetBet), 1);
  EXPECT_EQ(game().GetChessTeamDataByTeam(ChessTeam::Green)->ranking, 2);
  game().ShowResultForm();
  EXPECT_EQ(host->results, std::vector<std::string>{"success"});
}

}  // namespace
