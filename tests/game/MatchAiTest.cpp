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
  float ScoreOf(int chess, int roll, const std::vector<int>& candidates, int level) {
    AiScorer::Score({game().Board(), game().LudoChesses, ChessTeam::Green, false, game().FinishStepNum}, roll,
                    candidates, level);
    return game().LudoChesses[static_cast<size_t>(chess)].MoveScore;
  }

 public:
  int Green(int k) const { return PieceOf(ChessTeam::Green, k); }
};

TEST_F(AiScore, TermsAddUpByLevel) {
  struct Case {
    const char* name;
    int level;
    int roll;
    std::function<void(AiScore&)> setup;
    float score;
  };
  const Case cases[] = {
      {"level 2 take-off", 2, 6, [](AiScore&) {}, 16.0f},
      {"level 2 six on the board", 2, 6, [](AiScore& t) { t.Place(t.Green(0), 3); }, 6.0f},
      {"level 3 capture of StepNum 30", 3, 3,
       [](AiScore& t) {
         t.Place(t.Green(0), 1);                    // square 27
         t.Place(t.PieceOf(ChessTeam::Blue), 30);  // square 30
       },
       3.0f + 30.0f + 3.5f},
      {"level 3 six onto the goal loses its extra roll", 3, 6, [](AiScore& t) { t.Place(t.Green(0), 51); }, 6.0f},
      {"level 3 plain six keeps it", 3, 6, [](AiScore& t) { t.Place(t.Green(0), 20); }, 9.5f},
      {"level 4 take-off lands safe on the start square", 4, 6, [](AiScore&) {}, 20.5f},
      {"level 4 into the home column escapes", 4, 3,
       [](AiScore& t) { t.Place(t.Green(0), 50); },
       3.0f + 1.0f + 50.0f * AiScorer::kStepFactor},
      {"level 5 leaving a star square", 5, 2, [](AiScore& t) { t.Place(t.Green(0), 1); }, 2.0f - 1.0f},
  };
  for (const Case& c : cases) {
    AllToBase();
    c.setup(*this);
    MatchRules::RefreshTeamSafety(game().Board(), game().LudoChesses, ChessTeam::Green);
    MatchRules::RefreshTeamSafety(game().Board(), game().LudoChesses, ChessTeam::Blue);
    EXPECT_FLOAT_EQ(ScoreOf(Green(0), c.roll, {Green(0)}, c.level), c.score) << c.name;
  }
}

TEST_F(AiScore, RiskCountsOnlyNewThreats) {
  Place(Green(0), 10);                    // square 36, StepNum 10
  Place(PieceOf(ChessTeam::Blue, 0), 34);  // square 34, already 2 behind
  Place(PieceOf(ChessTeam::Blue, 1), 38);  // square 38, threatens the landing square 39 only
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
  EXPECT_EQ(AiScorer::Choose(pieces, {0, 1, 2, 3}), 1);
  pieces[0].MoveScore = pieces[1].MoveScore = pieces[2].MoveScore = 4.0f;
  Engine::Random::ForceNext({2});
  EXPECT_EQ(AiScorer::Choose(pieces, {0, 1, 2}), 2);
  Engine::Random::ForceNext({0});
  EXPECT_EQ(AiScorer::Choose(pieces, {0, 1, 2}), 0);
}

TEST_F(AiScore, TheChosenMoveStartsAfterThePauseBehindRefreshDice) {
  Place(Green(0), 3);
  Place(Green(1), 20);
  game().RollLudo(4, 0, false);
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
  Engine::Random::ForceNext({0.49});
  game().RollLudo(4, 2, false);
  EXPECT_EQ(game().CurDice1Num, 4);
  EXPECT_EQ(game().CurDice2Num, 0) << "die 2 is spent first";
}

}  // namespace
