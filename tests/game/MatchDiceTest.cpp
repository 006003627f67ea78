/*
 * Checks which number the match's dice gives under each rule that can bend a roll: tutorial
 * scripts, a new player's six, the finishing bias, the weighted table and the low-level computer's
 * avoidance of the player. Each test sets the readers, begins a match, places pieces and queues
 * draws with ForceNext before GetRollNum, so the queued values must follow the order in which that
 * rule draws.
 */
#include <gtest/gtest.h>

#include "engine/platform/Random.h"
#include "MatchTestSupport.h"

namespace {

using namespace MatchTesting;

class DiceRules : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    readers->cost = 100.0;
    readers->balance = 60.0;  // plain dice: above half the cost, below 0.8
  }
  void BeginLocal() {
    Begin(GameMode::Local, MapSize::Normal, 2);
    AllToBase();
  }
};

TEST_F(DiceRules, TutorialScriptsThenTheComputerRule) {
  readers->guideComplete = false;
  BeginLocal();
  std::vector<int> player;
  // The counter is set by hand before each roll, so the script is read by position whatever the
  // roll does to it.
  for (int k = 1; k <= 8; ++k) {
    game().playerGuideRollTime = k;
    player.push_back(game().GetRollNum());
  }
  EXPECT_EQ(player, (std::vector<int>{6, 5, 4, 5, 5, 3, 5, 2}));
  game().CurRollTeam = ChessTeam::Green;
  std::vector<int> computer;
  for (int k = 1; k <= 8; ++k) {
    game().aiGuideRollTime = k;
    computer.push_back(game().GetRollNum());
  }
  EXPECT_EQ(computer, (std::vector<int>{4, 6, 3, 2, 1, 2, 4, 5}));
  game().CurRollTeam = ChessTeam::Blue;
  game().playerGuideRollTime = 9;
  Engine::Random::ForceNext({3});  // index into 1 … 6
  EXPECT_EQ(game().GetRollNum(), 4);
  EXPECT_EQ(host->reports.back(), "New_Roll9");
}

TEST_F(DiceRules, NewPlayerGetsASixAtEvenOddsOncePerMatch) {
  readers->gameDay = 1;
  BeginLocal();
  Engine::Random::ForceNext({0.5});
  EXPECT_EQ(game().GetRollNum(), 6);
  EXPECT_TRUE(game().HasRoll6);
  Engine::Random::ForceNext({6});
  EXPECT_EQ(game().GetRollNum(), 6) << "plain dice 1 … 6 once the six came";
  game().HasRoll6 = false;
  Engine::Random::ForceNext({0.51, 6});  // out of range: clamped into 1 … 5
  EXPECT_EQ(game().GetRollNum(), 5) << "uniform among 1 … 5";
}

TEST_F(DiceRules, LowBalanceBiasesThePlayerTowardsTheGoal) {
  // 49 is under half the cost of 100, which turns the bias on. A draw up to 0.5 gives the exact
  // number a piece needs to finish; a higher one leaves the roll to the table and a second draw.
  readers->balance = 49.0;
  BeginLocal();
  Place(PieceOf(ChessTeam::Blue), 54);  // three from the goal
  Engine::Random::ForceNext({0.5});
  EXPECT_EQ(game().GetRollNum(), 3);
  Engine::Random::ForceNext({0.51, 0.05});  // table: face 1 holds the first 0.1
  EXPECT_EQ(game().GetRollNum(), 1);
  game().IsOpenAuto = true;
  Engine::Random::ForceNext({0.95});
  EXPECT_EQ(game().GetRollNum(), 6) << "auto-play skips the bias";
  game().IsOpenAuto = false;
  // No face can finish from the base, so there is no even-odds draw and 0.15 goes straight to the
  // table.
  AllToBase();
  Engine::Random::ForceNext({0.15});
  EXPECT_EQ(game().GetRollNum(), 2) << "57 steps away: the table only";
}

TEST_F(DiceRules, LevelOneComputerAvoidsLandingOnThePlayer) {
  BeginLocal();
  game().CurRollTeam = ChessTeam::Green;
  game().GetChessTeamDataByTeam(ChessTeam::Green)->teamAiLevel = 1;
  Place(PieceOf(ChessTeam::Green, 0), 4);  // square 30
  // Distances 1 … 4 are excluded, leaving {5, 6}, where index 1 is 6.
  for (int k = 0; k < 4; ++k) Place(PieceOf(ChessTeam::Blue, k), 31 + k);  // squares 31 … 34
  Engine::Random::ForceNext({1});
  EXPECT_EQ(game().GetRollNum(), 6) << "candidates 5 and 6 remain";
  for (int k = 0; k < 4; ++k) Place(PieceOf(ChessTeam::Blue, k), 35 + k);  // squares 35 … 38
  // No piece rules out all six alone: the first excludes 4 … 6, the last 1 … 4. The exclusions
  // must add up over the pieces before the roll falls back to 1.
  Place(PieceOf(ChessTeam::Green, 0), 5);  // square 31: distances 4 … 7
  Place(PieceOf(ChessTeam::Green, 1), 6);  // square 32: distances 3 … 6
  Place(PieceOf(ChessTeam::Green, 2), 7);  // square 33: distances 2 … 5
  Place(PieceOf(ChessTeam::Green, 3), 8);  // square 34: distances 1 … 4
  EXPECT_EQ(game().GetRollNum(), 1) << "every value excluded";
}

TEST_F(DiceRules, LevelOneCollectComputerAlsoAvoidsAPieceAtTheEndOfItsLap) {
  Begin(GameMode::Collect, MapSize::Min, 2, 2, ChessTeam::Yellow);
  AllToBase();
  game().CurRollTeam = ChessTeam::Red;
  game().GetChessTeamDataByTeam(ChessTeam::Red)->teamAiLevel = 1;
  Place(PieceOf(ChessTeam::Red), 10);     // square 17
  Place(PieceOf(ChessTeam::Yellow), 28);  // StepNum T + 1: square 21, four ahead
  // Index 3 of the five candidates is 5; with 4 still among them it would be 4.
  Engine::Random::ForceNext({3});
  EXPECT_EQ(game().GetRollNum(), 5) << "candidates 1, 2, 3, 5, 6";
}

TEST_F(DiceRules, RichPlayerGivesTheComputersTheFinishingBias) {
  // Exactly 0.8 of the cost of 100, so the bound itself already counts as rich.
  readers->balance = 80.0;
  BeginLocal();
  game().CurRollTeam = ChessTeam::Green;
  Place(PieceOf(ChessTeam::Green), 54);
  Engine::Random::ForceNext({0, 0.5});
  EXPECT_EQ(game().GetRollNum(), 3);
}

TEST_F(DiceRules, AnUnknownWithdrawalCostBiasesNoSide) {
  struct Case {
    double cost;
    double balance;
    ChessTeam team;
    int value;  // with the draws below: 3 from the finishing bias, 1 from a plain draw
  };
  // A cost of 0 or less could meet the ratios by accident: with cost -5, a balance of 0 is over
  // 0.8 × -5 = -4, and -10 is under half, -2.5. The cases with cost 100 show that the same draws
  // give 3 when a bias applies.
  const Case cases[] = {
      {100.0, 80.0, ChessTeam::Green, 3}, {0.0, 0.0, ChessTeam::Green, 1}, {0.0, 10.0, ChessTeam::Green, 1},
      {-5.0, 0.0, ChessTeam::Green, 1},   {100.0, 10.0, ChessTeam::Blue, 3}, {0.0, 0.0, ChessTeam::Blue, 1},
      {-5.0, -10.0, ChessTeam::Blue, 1},
  };
  for (const Case& c : cases) {
    readers->cost = c.cost;
    readers->balance = c.balance;
    BeginLocal();
    game().CurRollTeam = c.team;
    Place(PieceOf(c.team), 54);  // three from the goal
    Engine::Random::ForceNext({0, 0.5});  // a plain draw takes index 0; the bias takes 0.5
    EXPECT_EQ(game().GetRollNum(), c.value) << "cost " << c.cost << " balance " << c.balance;
    game().CloseGame();
  }
}

TEST_F(DiceRules, WeightedTableTakesTheFirstRowReached) {
  BeginLocal();
  // A row's upper bound belongs to that row: 0.1 is still face 1, 0.11 already face 2.
  const std::pair<double, int> cases[] = {{0.0, 1}, {0.1, 1}, {0.11, 2}, {0.4, 3}, {1.0, 6}};
  for (const auto& [r, face] : cases) {
    Engine::Random::ForceNext({r});
    EXPECT_EQ(game().GetRollNumByTable(), face) << r;
  }
  // The only row ends at 0.5, so 0.9 passes it and the fallback is 1, not that row's 4.
  readers->rollRows = {{4, 0.5f}};
  game().SetReaders(readers);
  Engine::Random::ForceNext({0.9});
  EXPECT_EQ(game().GetRollNumByTable(), 1) << "no row reached";
}

}  // namespace
