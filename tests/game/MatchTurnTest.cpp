/*
 * Checks the turn rules of a match: which rolls move a piece, when a side rolls again, how
 * captures are settled and what timers may still do. Tests place pieces, feed chosen dice to
 * RollLudo, answer with picks or stored dialog callbacks, and advance time with RunFor. Walks
 * normally complete at once, so a whole turn can be over when RollLudo returns; only pauses,
 * dialogs and HeldWalks leave it open.
 */
#include <gtest/gtest.h>

#include "engine/platform/Random.h"
#include "MatchTestSupport.h"

namespace {

using namespace MatchTesting;

class TurnFlow : public MatchTest {
 protected:
  // A 2-side Local match on the normal board, Blue (the player) to roll, every piece in base.
  void BeginTwoSides(int players = 2) {
    Begin(GameMode::Local, MapSize::Normal, players);
    AllToBase();
  }
  // Counts from the start of the test, not of the match, since Begin does not clear the walks.
  int Walks() const { return static_cast<int>(host->walks.size()); }
};

TEST_F(TurnFlow, ThreeSixesWithALuckySixBetweenVoidTheThirdAndPassTheTurn) {
  readers->aiTest = true;  // the engine plays the player's side
  BeginTwoSides();
  Place(PieceOf(ChessTeam::Blue, 0), 10);
  Place(PieceOf(ChessTeam::Blue, 1), 20);
  Engine::Random::ForceNext({1.0, 1.0, 1.0});  // emoji and computer draws, harmless
  game().RollLudo(6, 0, false);
  // Lets the computer's pause run out, so this six is walked before the next roll arrives.
  RunFor(1.0);
  game().RollLudo(6, 0, true);  // lucky dice: neither counts nor breaks the run
  RunFor(1.0);
  game().RollLudo(6, 0, false);
  RunFor(1.0);
  EXPECT_EQ(game().roll6Num, 2);
  const int walksBefore = Walks();
  game().RollLudo(6, 0, false);
  EXPECT_EQ(Walks(), walksBefore) << "the third six is not played";
  EXPECT_EQ(host->Count(MatchNotice::ForceShowEmoji), 1);
  EXPECT_EQ(game().CurRollTeam, ChessTeam::Blue);
  // The pass comes 1.5 s after the void six: at 1.4 s Blue still holds the turn, at 1.6 s Green
  // has it.
  RunFor(1.4);
  EXPECT_EQ(game().CurRollTeam, ChessTeam::Blue);
  RunFor(0.2);
  EXPECT_EQ(game().CurRollTeam, ChessTeam::Green);
  EXPECT_EQ(game().roll6Num, 0);
}

TEST_F(TurnFlow, SixWithoutAMoveRollsAgainWhoeverMovedLast) {
  BeginTwoSides();
  // Blue's only piece out needs 2; the others are home. Green finished and moved last.
  for (int k = 0; k < 4; ++k) Place(PieceOf(ChessTeam::Blue, k), 57);
  // Pulled back from the goal at 57: 55 + 6 = 61 would overshoot, so the six has no move.
  Place(PieceOf(ChessTeam::Blue, 3), 55);
  game().GetChessTeamDataByTeam(ChessTeam::Green)->isTeamFinish = true;
  // Points the last move at a finished side. The roll must be repeated because Blue threw the six,
  // whoever moved last.
  game().lastMoveChess = PieceOf(ChessTeam::Green);
  game().RollLudo(6, 0, false);
  EXPECT_EQ(Walks(), 0);
  // Brackets the delay: no new roll after 0.25 s, exactly one after 0.35 s.
  RunFor(0.25);
  EXPECT_EQ(host->Count(GameState::StartRoll), 0);
  RunFor(0.1);
  EXPECT_EQ(host->Count(GameState::StartRoll), 1);
  EXPECT_EQ(game().CurRollTeam, ChessTeam::Blue);
}

TEST_F(TurnFlow, NoMoveBeforeAnyPieceMovedStillPassesTheTurn) {
  BeginTwoSides();
  // -1 means no piece has moved in this match, so passing the turn cannot depend on a last mover.
  ASSERT_EQ(game().lastMoveChess, -1);
  game().RollLudo(3, 0, false);
  RunFor(0.4);
  EXPECT_EQ(game().CurRollTeam, ChessTeam::Green);
  EXPECT_EQ(host->Count(GameState::StartRoll), 1);
}

TEST_F(TurnFlow, ThirdRollWithoutAMoveOffersTheLuckyDiceAndRefusalEndsTheTurn) {
  BeginTwoSides();
  for (int turn = 0; turn < 3; ++turn) {
    // A roll without a move passes the turn, so Blue is put back for each of its three rolls.
    game().CurRollTeam = ChessTeam::Blue;
    game().RollLudo(2, 0, false);
    RunFor(0.4);
  }
  ASSERT_EQ(host->luckyAnswers.size(), 1u);
  // The count is back at 0 once the offer is made.
  EXPECT_EQ(game().playerNoOperationNum, 0);
  // Sets the roller by hand so that the change to Green below can only come from the refusal.
  game().CurRollTeam = ChessTeam::Blue;
  const int rollsBefore = host->Count(GameState::StartRoll);
  host->luckyAnswers.front()(false);
  EXPECT_EQ(game().CurRollTeam, ChessTeam::Green);
  EXPECT_EQ(host->Count(GameState::StartRoll), rollsBefore + 1);
  host->luckyAnswers.front()(false);  // a second answer changes nothing
  EXPECT_EQ(host->Count(GameState::StartRoll), rollsBefore + 1);
}

TEST_F(TurnFlow, RoundFiveStartsDoubleDiceOnceExceptInStageOrTheTutorial) {
  struct Case {
    GameMode mode;
    bool guide;
    int doubleDice;
  };
  const Case cases[] = {{GameMode::Local, true, 1}, {GameMode::Quick, true, 1}, {GameMode::Local, false, 0},
                        {GameMode::Stage, true, 0}};
  readers->stage = MatchReaders::StageSetup{2, {1, 2, 3}, {}, {2, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    readers->guideComplete = c.guide;
    Begin(c.mode, MapSize::Normal, 4);
    // Four sides make a round of four changes. After 15 changes the match is in round 4, and the
    // 16th opens round 5 with Blue again. The 12 changes further down add three rounds, giving 8.
    for (int change = 0; change < 16; ++change) {
      game().ChangeCurRollTeam();
      if (change == 14) {
        EXPECT_EQ(game().CurRoundNum, 4);
      }
    }
    EXPECT_EQ(game().CurRoundNum, 5);
    EXPECT_EQ(game().CurRollTeam, ChessTeam::Blue);
    EXPECT_EQ(host->Count(GameState::DoubleDice), c.doubleDice);
    for (int change = 0; change < 12; ++change) game().ChangeCurRollTeam();
    EXPECT_EQ(game().CurRoundNum, 8);
    EXPECT_EQ(host->Count(GameState::DoubleDice), c.doubleDice) << "only at the round limit";
    // Closes this case's match before the next case begins its own; Begin then clears the states,
    // so each case counts from zero.
    game().CloseGame();
  }
}

TEST_F(TurnFlow, APickedDieIsSpentAndTheOtherWaitsForItsOwnPick) {
  BeginTwoSides();
  game().IsOpenDoubleDice = true;
  const int a = PieceOf(ChessTeam::Blue, 0);
  const int b = PieceOf(ChessTeam::Blue, 1);
  Place(a, 10);
  Place(b, 20);
  game().RollLudo(4, 2, false);
  ASSERT_TRUE(game().WaitForPlayerChess);
  // Moves piece a from 10 to 14 and sets die 1 to 0. Die 2 can still move either piece, so the
  // turn stays open.
  game().PlayerDice1MoveChess(4, a);
  ASSERT_EQ(Walks(), 1);
  EXPECT_EQ(game().CurDice1Num, 0);
  EXPECT_TRUE(game().WaitForPlayerChess) << "die 2 has two choices";
  // Neither the die 1 pick nor the single-die pick may use the 4 again, for the same piece or for
  // another.
  game().PlayerDice1MoveChess(4, a);
  game().PlayerMoveChess(4, b);
  EXPECT_EQ(Walks(), 1) << "die 1 is spent";
  game().PlayerDice2MoveChess(2, b);
  ASSERT_EQ(Walks(), 2);
  // A walk lists every square passed, without the one it starts from. Blue's step and square
  // numbers agree here, so 20 plus 2 gives 21, 22.
  EXPECT_EQ(host->walks[1], (std::vector<int>{21, 22}));
  EXPECT_EQ(game().LudoChesses[static_cast<size_t>(a)].StepNum, 14);
  EXPECT_EQ(game().CurRollTeam, ChessTeam::Green);
}

TEST_F(TurnFlow, DieOnesOnlyMoveWaitsWhileDieTwoHasChoices) {
  BeginTwoSides();
  game().IsOpenDoubleDice = true;
  Place(PieceOf(ChessTeam::Blue, 0), 52);  // moves with 5 or 1
  Place(PieceOf(ChessTeam::Blue, 1), 55);  // moves with 1 only
  game().RollLudo(5, 1, false);
  // Die 1 fits one piece: 52 + 5 = 57 reaches the goal, while 55 + 5 = 60 overshoots. Die 2 fits
  // both, giving 53 and 56. A die's single move is therefore not made by itself while the other
  // die leaves a choice.
  EXPECT_EQ(game().TeamChess_CanSelect1.size(), 1u);
  EXPECT_EQ(game().TeamChess_CanSelect2.size(), 2u);
  EXPECT_EQ(Walks(), 0);
  EXPECT_TRUE(game().WaitForPlayerChess);
}

TEST_F(TurnFlow, APickCarryingAnotherValueThanItsDieIsRefused) {
  BeginTwoSides();
  const int a = PieceOf(ChessTeam::Blue, 0);
  Place(a, 10);
  Place(PieceOf(ChessTeam::Blue, 1), 20);
  game().RollLudo(4, 0, false);
  // Three refusals in turn: a value that was not rolled, a piece of another side, and a die that
  // is 0 in this roll. None may end the wait, so the correct pick below still works.
  game().PlayerMoveChess(5, a);
  game().PlayerMoveChess(4, PieceOf(ChessTeam::Green));
  game().PlayerDice2MoveChess(4, a);
  EXPECT_EQ(Walks(), 0);
  EXPECT_TRUE(game().WaitForPlayerChess);
  game().PlayerMoveChess(4, a);
  ASSERT_EQ(Walks(), 1);
  EXPECT_EQ(host->walks[0], (std::vector<int>{11, 12, 13, 14}));
}

TEST_F(TurnFlow, AFinishedSideGetsNoExtraRollNorAnotherTurn) {
  BeginTwoSides();
  for (int k = 0; k < 3; ++k) Place(PieceOf(ChessTeam::Blue, k), 57);
  // 51 + 6 = 57 brings the last piece exactly home.
  Place(PieceOf(ChessTeam::Blue, 3), 51);
  game().RollLudo(6, 0, false);  // the last piece home with a six
  ASSERT_EQ(Walks(), 1);
  EXPECT_TRUE(game().GetChessTeamDataByTeam(ChessTeam::Blue)->isTeamFinish);
  EXPECT_EQ(game().CurRollTeam, ChessTeam::Green) << "the six's extra roll is not played";
  // The reward must not stay set, or the six of the finished side would carry over to Green.
  EXPECT_FALSE(game().CanRewardRoll);
  for (int change = 0; change < 3; ++change) {
    // With Blue finished, each change has to skip it and come back to Green.
    game().ChangeCurRollTeam();
    EXPECT_EQ(game().CurRollTeam, ChessTeam::Green);
  }
}

TEST_F(TurnFlow, ASingleLegalMoveIsMadeAtOnceAlsoForThePlayer) {
  BeginTwoSides();
  Place(PieceOf(ChessTeam::Blue, 2), 10);
  game().RollLudo(3, 0, false);
  // No RunFor is needed: the other pieces cannot leave base on a 3, so the only move is made
  // inside RollLudo.
  ASSERT_EQ(Walks(), 1);
  EXPECT_EQ(host->walks.front(), (std::vector<int>{11, 12, 13}));
  EXPECT_EQ(host->Count(GameState::CancelTimer), 2);  // the move, then the turn change
  EXPECT_FALSE(game().WaitForPlayerChess);
  EXPECT_EQ(game().CurRollTeam, ChessTeam::Green);
}

TEST_F(TurnFlow, DoubleDiceSixAndThreeTakeOffThenWalkWithoutAnExtraRoll) {
  BeginTwoSides();
  game().IsOpenDoubleDice = true;
  for (int k = 1; k < 4; ++k) Place(PieceOf(ChessTeam::Blue, k), 57);
  // Die 2 has no move at the time of the roll, as the only piece left is in base. The six brings
  // it to step 1, and only then can the 3 take it to step 4, so die 2 must be looked at again
  // after the first walk.
  game().RollLudo(6, 3, false);
  ASSERT_EQ(Walks(), 2);
  EXPECT_EQ(host->walks[0], (std::vector<int>{1}));
  EXPECT_EQ(host->walks[1], (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(game().LudoChesses[static_cast<size_t>(PieceOf(ChessTeam::Blue, 0))].StepNum, 4);
  EXPECT_EQ(game().CurRollTeam, ChessTeam::Green);
}

// Walks wait until the test completes them.
class HeldWalks : public RecordingHost {
 public:
  std::vector<std::pair<int, std::vector<int>>> held;
  void WalkChess(GameManager&, int chess, const std::vector<int>& path) override {
    // Logs the walk itself instead of calling RecordingHost, which would complete it at once.
    walks.push_back(path);
    held.emplace_back(chess, path);
  }
  void Finish(GameManager& game) {
    // Copies the entry and removes it before completing the walk, because completion can start
    // another walk that is added to held. Needs at least one held walk.
    const auto [chess, path] = held.front();
    held.erase(held.begin());
    MatchHost::WalkChess(game, chess, path);
  }
};

TEST_F(TurnFlow, ATimeOutDuringAWalkStartsNoOtherMove) {
  auto held = std::make_shared<HeldWalks>();
  // Replaced before the match begins, so that the engine and the test's own log checks use the
  // same host.
  host = held;
  game().SetHost(held);
  BeginTwoSides();
  game().IsOpenDoubleDice = true;
  const int a = PieceOf(ChessTeam::Blue, 0);
  Place(a, 10);
  Place(PieceOf(ChessTeam::Blue, 1), 20);
  game().RollLudo(4, 2, false);
  game().PlayerDice1MoveChess(4, a);
  ASSERT_EQ(held->held.size(), 1u);
  game().AiSelectRollNum();  // the turn time-out while the piece walks
  RunFor(1.0);
  EXPECT_EQ(Walks(), 1);
  held->Finish(game());
  EXPECT_EQ(Walks(), 1) << "die 2 waits for the player";
  EXPECT_TRUE(game().WaitForPlayerChess);
  // With no walk under way, the same time-out now does play die 2. The count rises when the walk
  // starts, although nobody finishes it.
  game().AiSelectRollNum();
  RunFor(1.0);
  EXPECT_EQ(Walks(), 2);
}

TEST_F(TurnFlow, APlayerTapDuringTheComputersPauseCannotMoveASecondTime) {
  BeginTwoSides();
  Place(PieceOf(ChessTeam::Blue, 0), 10);
  Place(PieceOf(ChessTeam::Blue, 1), 20);
  game().RollLudo(4, 0, false);
  ASSERT_TRUE(game().WaitForPlayerChess);
  game().AiSelectRollNum();  // the player's time-out
  // The computer has taken over the move but is still pausing. Both taps must be ignored, or a tap
  // and the computer would each play the same die.
  game().PlayerMoveChess(4, PieceOf(ChessTeam::Blue, 0));
  game().PlayerMoveChess(4, PieceOf(ChessTeam::Blue, 1));
  EXPECT_EQ(Walks(), 0);
  RunFor(0.7);
  EXPECT_EQ(Walks(), 1);
  game().PlayerMoveChess(4, PieceOf(ChessTeam::Blue, 1));
  EXPECT_EQ(Walks(), 1);
}

TEST_F(TurnFlow, OneLandingOnTwoLoneVictimsAsksTheShieldOnceAndEndsTheTurnOnce) {
  Begin(GameMode::Local, MapSize::Normal, 4);
  AllToBase();
  game().CurRollTeam = ChessTeam::Red;
  const int mover = PieceOf(ChessTeam::Red);
  Place(mover, 5);                      // square 18
  Place(PieceOf(ChessTeam::Blue), 20);  // square 20, the player's
  Place(PieceOf(ChessTeam::Green), 46);  // square 20 too
  // Red goes from square 18 to 20, where Blue and Green have one piece each. Green's goes back at
  // once, while Blue's waits for the shield answer.
  game().RollLudo(2, 0, false);
  ASSERT_EQ(host->shieldAnswers.size(), 1u);
  EXPECT_EQ(host->returned, std::vector<int>{PieceOf(ChessTeam::Green)});
  EXPECT_TRUE(game().IsCheckKillPlayer);
  EXPECT_EQ(host->Count(GameState::StartRoll), 0) << "the turn waits for the answer";
  host->shieldAnswers.front()(true);
  // This late refusal must neither capture the shielded piece nor end the turn again.
  host->shieldAnswers.front()(false);
  EXPECT_EQ(host->Count(GameState::StartRoll), 1);
  EXPECT_EQ(game().CurRollTeam, ChessTeam::Red) << "the capture of Green earned an extra roll";
  EXPECT_EQ(game().LudoChesses[static_cast<size_t>(PieceOf(ChessTeam::Blue))].StepNum, 20);
  EXPECT_EQ(game().GetChessTeamDataByTeam(ChessTeam::Red)->getKillNum, 1);
}

TEST_F(TurnFlow, ARefusedShieldCapturesAndAutoPlayNeverAsks) {
  for (bool autoPlay : {false, true}) {
    Begin(GameMode::Local, MapSize::Normal, 2);
    AllToBase();
    game().IsOpenAuto = autoPlay;
    game().CurRollTeam = ChessTeam::Green;
    Place(PieceOf(ChessTeam::Green), 44);  // square 18
    Place(PieceOf(ChessTeam::Blue), 20);
    game().RollLudo(2, 0, false);
    if (!autoPlay) {
      // Stops the test here if no question came, since front() needs an entry.
      ASSERT_EQ(host->shieldAnswers.size(), 1u);
      host->shieldAnswers.front()(false);
    }
    EXPECT_EQ(host->shieldAnswers.size(), autoPlay ? 0u : 1u);
    EXPECT_EQ(game().LudoChesses[static_cast<size_t>(PieceOf(ChessTeam::Blue))].StepNum, 0);
    // Green keeps the turn, as a capture earns an extra roll.
    EXPECT_EQ(game().CurRollTeam, ChessTeam::Green);
    // Begin leaves old answers in place, so they are cleared for the next pass to count its own.
    host->shieldAnswers.clear();
    game().CloseGame();
  }
}

TEST_F(TurnFlow, CollectCaptureReturnsToTheStartSquareAndTakesItsBox) {
  Begin(GameMode::Collect, MapSize::Min, 2, 2);
  AllToBase();
  // Auto-play makes the capture happen without a shield question, so all results are ready when
  // RollLudo returns.
  game().IsOpenAuto = true;
  game().CurRollTeam = ChessTeam::Green;
  Place(PieceOf(ChessTeam::Green), 2);   // square 16
  Place(PieceOf(ChessTeam::Blue), 17);   // square 17
  game().PlacePickUp(1, true);           // on Blue's start square
  game().RollLudo(1, 0, false);
  const MatchChess& victim = game().LudoChesses[static_cast<size_t>(PieceOf(ChessTeam::Blue))];
  // In Collect a captured piece goes back to step 1, not to base at 0. It lands there like a
  // moving piece, so the box on that square goes to Blue, the captured side.
  EXPECT_EQ(victim.StepNum, 1);
  EXPECT_EQ(victim.CurMapPosIndex, 1);
  EXPECT_TRUE(victim.IsSafe);
  EXPECT_FALSE(game().IsBoxPoint(1));
  EXPECT_EQ(game().GetChessTeamDataByTeam(ChessTeam::Blue)->getBoxNum, 1);
}

TEST_F(TurnFlow, MatchTimersAreCancelledWhenTheMatchCloses) {
  readers->aiTest = true;
  BeginTwoSides();
  EmojiManager::Instance().EmojiInfos = {{1, false, {1.0f}, {1}, {}, {}}};
  Place(PieceOf(ChessTeam::Blue, 0), 10);
  Place(PieceOf(ChessTeam::Blue, 1), 20);
  // Pretends two sixes were already thrown, so that the next one starts the delayed pass.
  game().roll6Num = 2;
  game().RollLudo(6, 0, false);  // third six: next side in 1.5 s
  // Set by hand so that a surviving timer would show: its pass would move the turn away from
  // Green.
  game().CurRollTeam = ChessTeam::Green;
  game().CloseGame();
  RunFor(3.0);
  EXPECT_EQ(game().CurRollTeam, ChessTeam::Green);
  EXPECT_EQ(host->Count(MatchNotice::ShowEmoji), 0);
  EXPECT_EQ(Walks(), 0);
  EXPECT_FALSE(game().NextTimerDue().has_value());
}

TEST_F(TurnFlow, ComputerMoveTimerDiesWithTheMatch) {
  BeginTwoSides();
  game().CurRollTeam = ChessTeam::Green;
  Place(PieceOf(ChessTeam::Green, 0), 10);
  Place(PieceOf(ChessTeam::Green, 1), 20);
  game().RollLudo(4, 0, false);
  // Proves that a move was really pending; otherwise the missing walk below would show nothing.
  ASSERT_TRUE(game().NextTimerDue().has_value());
  game().CloseGame();
  RunFor(1.0);
  EXPECT_EQ(Walks(), 0);
}

TEST_F(TurnFlow, StageStartListPlacesEveryPieceByItsOwnEntry) {
  readers->stage = MatchReaders::StageSetup{3, {1}, {52, -1, 5, 20}, {2}};
  // Begins without BeginTwoSides, whose AllToBase would wipe the start list under test.
  game().SetGameData(CreateGameData(GameMode::Stage, ChessTeam::Blue, MapSize::Normal, 2, 2, 0));
  game().CreateGame();
  const auto& pieces = game().LudoChesses;
  ASSERT_EQ(pieces.size(), 4u);
  EXPECT_EQ(pieces[0].StepNum, 52);
  EXPECT_EQ(pieces[0].CurMapPosIndex, 52);
  EXPECT_EQ(pieces[1].StepNum, 0) << "-1 keeps this piece in base";
  EXPECT_EQ(pieces[2].team, ChessTeam::Red);
  // The list holds squares, not steps. From Red's start square 14, square 5 is reached after
  // wrapping round the 52-square loop: 5 - 14 + 52 + 1 = 44. Square 20 needs no wrap: 20 - 14 + 1
  // = 7.
  EXPECT_EQ(pieces[2].StepNum, 44) << "entries after a -1 are still read";
  EXPECT_EQ(pieces[3].StepNum, 7);
  EXPECT_EQ(game().CurRollTeam, ChessTeam::Blue);
  EXPECT_EQ(game().GetChessTeamDataByTeam(ChessTeam::Red)->teamAiLevel, 2);
}

}  // namespace
