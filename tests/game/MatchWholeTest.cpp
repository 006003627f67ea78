#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "engine/platform/Random.h"
#include "game/match/HeadlessMatchScreen.h"
#include "MatchTestSupport.h"

namespace {

using namespace MatchTesting;

// The headless screen with the checks a whole match must pass after every move.
class CheckingScreen : public HeadlessMatchScreen {
 public:
  using HeadlessMatchScreen::HeadlessMatchScreen;
  std::vector<std::string> faults;

 protected:
  void AfterWalk(int /*chess*/) override { CheckPieces(); }
  void OnCaptured(int /*chess*/, int square) override {
    if (game_.Board().IsStarPoint(square)) faults.push_back("capture on safe square " + std::to_string(square));
  }

 private:
  void CheckPieces() {
    const BoardTopology& board = game_.Board();
    const bool collect = game_.CurGameMode == GameMode::Collect;
    for (const MatchChess& chess : game_.LudoChesses) {
      std::ostringstream where;
      where << "piece " << chess.id << " StepNum " << chess.StepNum << " square " << chess.CurMapPosIndex;
      if (chess.StepNum > game_.FinishStepNum || chess.StepNum < 0) faults.push_back("past its goal: " + where.str());
      int expected = -1;
      if (chess.StepNum == 0) {
        expected = -1;
      } else if (chess.StepNum <= board.T() || (collect && chess.StepNum <= board.T() + 1)) {
        expected = (board.StartIndex(chess.team) + chess.StepNum - 1) % board.LoopCount();
      } else if (!collect) {
        expected = board.HomeColumn(chess.team)[static_cast<size_t>(chess.StepNum - board.T() - 1)];
      }
      if (expected != chess.CurMapPosIndex) faults.push_back("StepNum and square disagree: " + where.str());
    }
  }
};

struct Totals {
  int matches = 0;
  int doubleDice = 0;
  int thirdSixes = 0;
  int captures = 0;
  int shieldOffers = 0;
  int collectEnds = 0;
};

class MatchWhole : public MatchTest {
 protected:
  // Plays one whole match with every side computer-controlled; returns its screen's counts.
  void Play(GameMode mode, MapSize size, int players, int chesses, uint32_t seed, bool autoPlay, Totals& totals) {
    SCOPED_TRACE("mode " + std::to_string(static_cast<int>(mode)) + " size " + std::to_string(static_cast<int>(size)) +
                 " players " + std::to_string(players) + " seed " + std::to_string(seed));
    Engine::Random::Reset(seed);
    readers->aiTest = !autoPlay;
    auto screen = std::make_shared<CheckingScreen>(game(), HeadlessMatchScreen::Options{autoPlay});
    game().SetHost(screen);
    const ChessTeam team = mode == GameMode::Stage ? ChessTeam::Blue : static_cast<ChessTeam>(seed % 4);
    game().SetGameData(CreateGameData(mode, team, size, players, chesses, 100));
    game().CreateGame();
    const double seconds = screen->Run(20000.0);
    const auto& counts = screen->counts();
    EXPECT_GT(seconds, 0.0) << "the match stalled";
    EXPECT_FALSE(game().IsMatchOpen()) << "the match did not end";
    // A lost stage shows its result without a payout.
    const bool stageLost = mode == GameMode::Stage && !game().IsPlayerFinish;
    EXPECT_EQ(counts.getBet, stageLost ? 0 : 1);
    EXPECT_EQ(counts.results, 1);
    EXPECT_EQ(game().DecidedCount(), stageLost ? 0 : 1);
    EXPECT_EQ(counts.overlappingRolls, 0);
    EXPECT_TRUE(screen->faults.empty()) << screen->faults.front();
    // Places: finished sides hold 1, 2, ... without gaps; the rest the last place.
    std::multiset<int> places;
    for (const ChessTeamData& side : game().ChessTeamDatas) {
      places.insert(side.ranking);
      if (mode == GameMode::Collect) {
        EXPECT_FALSE(side.isTeamFinish);
      } else if (!side.isTeamFinish) {
        EXPECT_EQ(side.ranking, players);
      }
    }
    EXPECT_EQ(places.count(1), 1u) << "one winner";
    const ChessTeamData* player = game().GetChessTeamDataByTeam(game().PlayerSelectTeam);
    ASSERT_NE(player, nullptr);
    const std::string expected = player->ranking == 1 && (game().IsPlayerFinish || mode == GameMode::Collect)
                                     ? "success"
                                     : (game().IsPlayerFinish ? "fail" : "uncompleted");
    EXPECT_EQ(game().LastResult(), expected);
    ++totals.matches;
    totals.doubleDice += counts.doubleDice;
    totals.thirdSixes += counts.thirdSixes;
    totals.captures += counts.captures;
    totals.shieldOffers += counts.shieldOffers;
    if (mode == GameMode::Collect) ++totals.collectEnds;
  }
};

TEST_F(MatchWhole, EveryModeBoardAndSideCountPlaysToOneConsistentEnd) {
  Totals totals;
  uint32_t seed = 1;
  for (GameMode mode : {GameMode::Local, GameMode::Quick, GameMode::Online}) {
    for (MapSize size : {MapSize::Normal, MapSize::Min}) {
      for (int players : {2, 4}) {
        for (int k = 0; k < 5; ++k, ++seed) Play(mode, size, players, 4, seed, seed % 3 == 0, totals);
      }
    }
  }
  for (int players : {2, 4}) {
    for (int k = 0; k < 4; ++k, ++seed) Play(GameMode::Collect, MapSize::Min, players, 2, seed, seed % 3 == 0, totals);
  }
  // Enough play to meet the rare rules.
  EXPECT_GT(totals.doubleDice, 0);
  EXPECT_GT(totals.thirdSixes, 0);
  EXPECT_GT(totals.captures, 0);
  EXPECT_GT(totals.shieldOffers, 0);
  EXPECT_EQ(totals.collectEnds, 8);
}

TEST_F(MatchWhole, StageMatchesEndWithTheirOwnLayout) {
  Totals totals;
  readers->stage = MatchReaders::StageSetup{7, {2}, {5, -1, 30, 64}, {3}};
  for (uint32_t seed = 100; seed < 104; ++seed) Play(GameMode::Stage, MapSize::Normal, 2, 2, seed, false, totals);
  readers->stage = MatchReaders::StageSetup{8, {1, 2, 3}, {}, {2, 4, 6}};
  for (uint32_t seed = 200; seed < 203; ++seed) Play(GameMode::Stage, MapSize::Min, 4, 4, seed, false, totals);
  EXPECT_EQ(totals.matches, 7);
}

}  // namespace
