/*
 * Checks how computer and auto-play moves are scored, chosen and started, on a real match with
 * pieces placed by hand. AiScorer::Score writes a MoveScore into each candidate piece, Choose
 * compares those stored scores, and RollLudo runs both and starts the walk after a pause. The
 * fixture begins with every piece in base and Green, the computer's team, to roll; Blue is the
 * player's. Many checks count warning lines in the shared log, so it has to be cleared between
 * situations that are counted separately.
 */
#include <gtest/gtest.h>

#include "engine/platform/Random.h"
#include "game/match/AiScorer.h"
#include "game/match/MatchRules.h"
#include "MatchTestSupport.h"

namespace {

using namespace MatchTesting;

class AiScore : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    Begin(GameMode::Local, MapSize::Normal, 2);
    AllToBase();
    game().CurRollTeam = ChessTeam::Green;
  }
  // Score returns its result through the pieces, so the value is read back from MoveScore. The
  // piece asked for must be among the candidates, or an older score would be read.
  float ScoreOf(int chess, int roll, const std::vector<int>& candidates, int level, bool log = false) {
    AiScorer::Score({game().Board(), game().LudoChesses, ChessTeam::Green, game().CurGameMode == GameMode::Collect,
                     game().FinishStepNum, log},
                    roll, candidates, level);
    return game().LudoChesses[static_cast<size_t>(chess)].MoveScore;
  }
  std::string NameOf(int chess) const { return game().LudoChesses[static_cast<size_t>(chess)].Name(); }
  int Warnings(const std::string& text) const { return logs->Count(Engine::LogType::Warning, text); }

 public:
  // Public because the setup lambdas call it through an AiScore reference; a test class derived
  // from AiScore could not reach a protected member that way.
  int Green(int k) const { return PieceOf(ChessTeam::Green, k); }
};

TEST_F(AiScore, TermsAddUpByLevelAndWriteTheirLines) {
  struct Case {
    const char* name;
    int level;
    int roll;
    // Changes the board from the state where every piece is in base, so an empty setup means a
    // take-off.
    std::function<void(AiScore&)> setup;
    float score;
    const char* line;  // one of the term lines written for the candidate
  };
  // Each score is the roll plus the terms its level adds. The level 4 take-off is 6 + 10 for
  // taking off + 3.5 for the extra roll + 1 for the safe square = 20.5. The goal is StepNum 57: 51
  // + 6 reaches it without the 3.5 a plain six earns, while 53 + 4 reaches it and gets the 3.5.
  const Case cases[] = {
      {"level 2 take-off", 2, 6, [](AiScore&) {}, 16.0f, "获得起飞分数10"},
      {"level 2 six on the board", 2, 6, [](AiScore& t) { t.Place(t.Green(0), 3); }, 6.0f, "获得固定收益6"},
      {"level 3 capture of StepNum 30", 3, 3,
       [](AiScore& t) {
         t.Place(t.Green(0), 1);                    // square 27
         t.Place(t.PieceOf(ChessTeam::Blue), 30);  // square 30
       },
       3.0f + 30.0f + 3.5f, "获得击杀分数30"},
      {"level 3 six onto the goal loses its extra roll", 3, 6, [](AiScore& t) { t.Place(t.Green(0), 51); }, 6.0f,
       "损失奖励骰子奖励0"},
      {"level 3 four onto the goal keeps it", 3, 4, [](AiScore& t) { t.Place(t.Green(0), 53); }, 4.0f + 3.5f,
       "获得完成分数（奖励骰子）0"},
      {"level 3 plain six keeps it", 3, 6, [](AiScore& t) { t.Place(t.Green(0), 20); }, 9.5f, "获得奖励骰子分数3.5"},
      {"level 4 take-off lands safe on the start square", 4, 6, [](AiScore&) {}, 20.5f, "获得进入安全区分数1"},
      {"level 4 into the home column escapes", 4, 3,
       [](AiScore& t) { t.Place(t.Green(0), 50); },
       3.0f + 1.0f + 50.0f * AiScorer::kStepFactor, "获得进入安全区分数1"},
      {"level 5 leaving a star square", 5, 2, [](AiScore& t) { t.Place(t.Green(0), 1); }, 2.0f - 1.0f,
       "获得离开安全分数-1"},
  };
  for (const Case& c : cases) {
    AllToBase();
    c.setup(*this);
    // The safety state is refreshed for both teams once the pieces stand, so that the scores rest
    // on this case's board and not on the one before.
    MatchRules::RefreshTeamSafety(game().Board(), game().LudoChesses, ChessTeam::Green);
    MatchRules::RefreshTeamSafety(game().Board(), game().LudoChesses, ChessTeam::Blue);
    // Cleared after the setup, so that the count of exactly one line below covers this case's
    // scoring alone.
    logs->Clear();
    EXPECT_FLOAT_EQ(ScoreOf(Green(0), c.roll, {Green(0)}, c.level, true), c.score) << c.name;
    EXPECT_EQ(Warnings(NameOf(Green(0)) + c.line), 1) << c.name;
  }
}

TEST_F(AiScore, OnlyTheLostExtraRollIsWrittenOnAComputersTurn) {
  // 51 + 6 lands on the goal and gives up the extra roll; the second piece, going from 20 to 26,
  // does not, so a single loss line is expected.
  Place(Green(0), 51);
  Place(Green(1), 20);
  ScoreOf(Green(0), 6, {Green(0), Green(1)}, 5);
  EXPECT_EQ(Warnings("获得"), 0);
  EXPECT_EQ(Warnings(NameOf(Green(0)) + "损失奖励骰子奖励0"), 1);
}

TEST_F(AiScore, CollectPiecesOnTheSquareBeforeTheirStartAreStillOnTheLoop) {
  // The fixture's match on the normal board is closed before another mode and map size begin.
  game().CloseGame();
  Begin(GameMode::Collect, MapSize::Min, 2, 2);
  AllToBase();
  game().CurRollTeam = ChessTeam::Green;
  struct Case {
    const char* name;
    int level;
    // StepNum 1 is the start square and the loop has 28 squares, so StepNum 10 is square 24 and
    // StepNum 16 is (15 + 15) % 28 = 2.
    int greenStep;  // Green starts on square 15 of the small board
    int roll;
    float score;
  };
  const float k = AiScorer::kStepFactor;
  // Blue's piece ends its lap at StepNum 28 (T + 1) on square 0, just before its start square.
  const Case cases[] = {
      {"chased from square 24", 4, 10, 2, 2.0f + 28.0f * k},
      {"escaping from square 2", 4, 16, 4, 4.0f + 16.0f * k},
      {"new risk on square 2", 5, 13, 3, 3.0f - 13.0f * k},
  };
  for (const Case& c : cases) {
    AllToBase();
    Place(PieceOf(ChessTeam::Blue), 28);
    Place(Green(0), c.greenStep);
    // Guards the premise of the cases: the scores below mean nothing unless Blue stands on square
    // 0.
    ASSERT_EQ(game().LudoChesses[static_cast<size_t>(PieceOf(ChessTeam::Blue))].CurMapPosIndex, 0);
    EXPECT_FLOAT_EQ(ScoreOf(Green(0), c.roll, {Green(0)}, c.level), c.score) << c.name;
  }
}

TEST_F(AiScore, RiskCountsOnlyNewThreats) {
  Place(Green(0), 10);                    // square 36, StepNum 10
  Place(PieceOf(ChessTeam::Blue, 0), 34);  // square 34, already 2 behind
  Place(PieceOf(ChessTeam::Blue, 1), 38);  // square 38, threatens the landing square 39 only
  // The two terms cancel and leave the base 3. If the threat from square 34 were counted again,
  // another 10 * kStepFactor would come off.
  const float score = ScoreOf(Green(0), 3, {Green(0)}, 5);
  // base 3; escape from Blue on 34 (2 behind, less than the roll); risk from Blue on 38 (1 behind the
  // landing square 39) but none from Blue on 34, which threatens the piece already.
  EXPECT_FLOAT_EQ(score, 3.0f + 10.0f * AiScorer::kStepFactor - 10.0f * AiScorer::kStepFactor);
}

TEST_F(AiScore, TiesKeepTheEarlierPieceAndAllEqualIsRandom) {
  auto& pieces = game().LudoChesses;
  pieces[0].MoveScore = 5.0f;
  pieces[1].MoveScore = 7.0f;
  pieces[2].MoveScore = 7.0f;
  pieces[3].MoveScore = 3.0f;
  // Pieces 1 and 2 tie at 7 and the earlier one wins without a draw, because the other scores
  // differ.
  EXPECT_EQ(AiScorer::Choose(pieces, {0, 1, 2, 3}), 1);
  pieces[0].MoveScore = pieces[1].MoveScore = pieces[2].MoveScore = 4.0f;
  // With all candidates equal the forced value serves as the index into the list, so 2 picks the
  // third candidate and 0 the first.
  Engine::Random::ForceNext({2});
  EXPECT_EQ(AiScorer::Choose(pieces, {0, 1, 2}), 2);
  Engine::Random::ForceNext({0});
  EXPECT_EQ(AiScorer::Choose(pieces, {0, 1, 2}), 0);
}

TEST_F(AiScore, ThePlayersAutoPlayTurnWritesEveryScoreAndTheChoice) {
  game().IsOpenAuto = true;
  game().CurRollTeam = ChessTeam::Blue;
  const int blue0 = PieceOf(ChessTeam::Blue, 0);
  const int blue1 = PieceOf(ChessTeam::Blue, 1);
  Place(blue0, 3);
  Place(blue1, 20);
  game().RollLudo(4, 0, false);  // level 0: both score 4
  EXPECT_EQ(Warnings(NameOf(blue0) + "获得固定收益4"), 1);
  EXPECT_EQ(Warnings(NameOf(blue0) + "移动收益=4"), 1);
  EXPECT_EQ(Warnings(NameOf(blue1) + "移动收益=4"), 1);
  EXPECT_EQ(Warnings("随机选择"), 1);
  // A random pick and a pick by score write different lines, so each half of this test expects one
  // and rules out the other.
  EXPECT_EQ(Warnings("选择了"), 0);
  RunFor(1.0);

  logs->Clear();
  game().CloseGame();
  Begin(GameMode::Local, MapSize::Normal, 2);
  AllToBase();
  game().IsOpenAuto = true;
  Place(blue0, 3);
  Place(blue1, 20);
  // Pieces 2 and 3 are both still in base and tie at 16, so the earlier one, 2, is chosen by
  // score.
  game().RollLudo(6, 0, false);  // base pieces score 16, board pieces 6
  EXPECT_EQ(Warnings("选择了" + NameOf(PieceOf(ChessTeam::Blue, 2))), 1);
  EXPECT_EQ(Warnings("随机选择"), 0);
  RunFor(1.0);

  logs->Clear();
  // Auto-play is still switched on here, so the missing score lines come from the turn being
  // Green's.
  game().CurRollTeam = ChessTeam::Green;
  Place(Green(0), 3);
  Place(Green(1), 20);
  game().RollLudo(4, 0, false);
  EXPECT_EQ(Warnings("移动收益"), 0) << "a computer's turn writes no scores";
}

TEST_F(AiScore, TheChosenMoveStartsAfterThePauseBehindRefreshDice) {
  Place(Green(0), 3);
  Place(Green(1), 20);
  game().RollLudo(4, 0, false);
  // The walk must not have begun at 0.55 seconds and must have begun by 0.65, which brackets the
  // pause without relying on one exact frame.
  RunFor(0.55);
  EXPECT_TRUE(host->walks.empty());
  EXPECT_EQ(host->Count(MatchNotice::RefreshDice), 0);
  RunFor(0.1);
  ASSERT_EQ(host->walks.size(), 1u);
  EXPECT_EQ(host->Count(MatchNotice::RefreshDice), 1);
}

TEST_F(AiScore, BothUsableDiceAreTakenByAnEvenDraw) {
  game().IsOpenDoubleDice = true;
  Place(Green(0), 3);
  Place(Green(1), 20);
  // A draw of 0.49, just under one half, picks die 2: its 2 is used up and reads 0, while die 1
  // keeps its 4. Both are read straight after the roll.
  Engine::Random::ForceNext({0.49});
  game().RollLudo(4, 2, false);
  EXPECT_EQ(game().CurDice1Num, 4);
  EXPECT_EQ(game().CurDice2Num, 0) << "die 2 is spent first";
}

}  // namespace
