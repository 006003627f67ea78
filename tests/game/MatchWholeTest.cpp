#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "engine/platform/Random.h"
#include "game/economy/AssetManager.h"
#include "game/economy/GetCashManager.h"
#include "game/match/GameDataManager.h"
#include "game/match/HeadlessMatchScreen.h"
#include "game/match/PlayerManager.h"
#include "game/startup/tables/QZStageInfo.h"
#include "ManagerTest.h"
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

// Plays one whole match from its request on the headless screen (every side
// computer-controlled) and checks what every whole match must hold at its end.
void PlayAndCheck(GameManager& game, const CreateGameData& request, bool autoPlay, Totals& totals,
                  const std::function<void()>& afterBegin = {}) {
  const GameMode mode = request.gameMode;
  const int players = request.playerNum;
  auto screen = std::make_shared<CheckingScreen>(game, HeadlessMatchScreen::Options{autoPlay});
  game.SetHost(screen);
  game.SetGameData(request);
  game.CreateGame();
  if (afterBegin) afterBegin();
  const double seconds = screen->Run(20000.0);
  const auto& counts = screen->counts();
  EXPECT_GT(seconds, 0.0) << "the match stalled";
  EXPECT_FALSE(game.IsMatchOpen()) << "the match did not end";
  // A lost stage shows its result without a payout.
  const bool stageLost = mode == GameMode::Stage && !game.IsPlayerFinish;
  EXPECT_EQ(counts.getBet, stageLost ? 0 : 1);
  EXPECT_EQ(counts.results, 1);
  EXPECT_EQ(game.DecidedCount(), stageLost ? 0 : 1);
  EXPECT_EQ(counts.overlappingRolls, 0);
  EXPECT_TRUE(screen->faults.empty()) << screen->faults.front();
  // Places: finished sides hold 1, 2, ... without gaps; the rest the last place.
  std::multiset<int> places;
  for (const ChessTeamData& side : game.ChessTeamDatas) {
    places.insert(side.ranking);
    if (mode == GameMode::Collect) {
      EXPECT_FALSE(side.isTeamFinish);
    } else if (!side.isTeamFinish) {
      EXPECT_EQ(side.ranking, players);
    }
  }
  EXPECT_EQ(places.count(1), 1u) << "one winner";
  const ChessTeamData* player = game.GetChessTeamDataByTeam(game.PlayerSelectTeam);
  ASSERT_NE(player, nullptr);
  const std::string expected = player->ranking == 1 && (game.IsPlayerFinish || mode == GameMode::Collect)
                                   ? "success"
                                   : (game.IsPlayerFinish ? "fail" : "uncompleted");
  EXPECT_EQ(game.LastResult(), expected);
  ++totals.matches;
  totals.doubleDice += counts.doubleDice;
  totals.thirdSixes += counts.thirdSixes;
  totals.captures += counts.captures;
  totals.shieldOffers += counts.shieldOffers;
  if (mode == GameMode::Collect) ++totals.collectEnds;
}

class MatchWhole : public MatchTest {
 protected:
  // Plays one whole match with every side computer-controlled.
  void Play(GameMode mode, MapSize size, int players, int chesses, uint32_t seed, bool autoPlay, Totals& totals) {
    SCOPED_TRACE("mode " + std::to_string(static_cast<int>(mode)) + " size " + std::to_string(static_cast<int>(size)) +
                 " players " + std::to_string(players) + " seed " + std::to_string(seed));
    Engine::Random::Reset(seed);
    readers->aiTest = !autoPlay;
    const ChessTeam team = mode == GameMode::Stage ? ChessTeam::Blue : static_cast<ChessTeam>(seed % 4);
    PlayAndCheck(game(), CreateGameData(mode, team, size, players, chesses, 100), autoPlay, totals);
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

// Whole matches over the game's own managers and the shipped tables: the
// match engine reads the real progress, balance, cost, game day and mission
// counts, set up through the managers themselves.
class RealMatchWhole : public Testing::ManagerTest {
 protected:
  static constexpr double kBigWithdrawCost = 1000.0;

  void SetUp() override {
    ManagerTest::SetUp();
    ShippedTables();
    GameDataManager::Instance().CompleteGameGuide();
    GameDataManager::Instance().AddGamePlay(2, GameMode::Local, 2);  // not the first match
    PlayerManager::Instance().NewDayInit(true);
    PlayerManager::Instance().NewDayInit(true);  // the second game day: no new-player six
    QZNormalStrategyWithdrawTaskData bigWithdrawal;
    bigWithdrawal.getId = "Redwithdraw04";  // the big cash-out of the default country (USA)
    bigWithdrawal.getCostAssets = kBigWithdrawCost;
    GetCashManager::Instance().SetLocalGetWithdrawTaskList({bigWithdrawal});
    // The day's red-packet claims: 2 plain and 4 advert claims left.
    QZNormalMissionsProgressData progress;
    progress.getMissionList.emplace().push_back(QZMissionProgressData{"LuckyCoin", "", 5, 1, 3, 0});
    progress.getMissionList->push_back(QZMissionProgressData{"LuckyCoinAd", "", 5, 1, 1, 0});
    AssetManager::Instance().LocalNormalMissionsProgressData = progress;
  }
  void TearDown() override {
    GameManager::ReleaseInstance();
    EmojiManager::ReleaseInstance();
    ManagerTest::TearDown();
  }
  // The local balance has no setter before the ledger's operations exist.
  static void SetBalance(double balance) { AssetManager::Instance().LocalHongBaoAllNum = balance; }

  int RedPacketsOnTheBoard() const {
    int count = 0;
    for (int square = 0; square < GameManager::Instance().Board().LoopCount(); ++square)
      count += GameManager::Instance().IsHongBaoPoint(square) ? 1 : 0;
    return count;
  }
  void Play(const CreateGameData& request, uint32_t seed, Totals& totals) {
    SCOPED_TRACE("mode " + std::to_string(static_cast<int>(request.gameMode)) + " players " +
                 std::to_string(request.playerNum) + " seed " + std::to_string(seed));
    Engine::Random::Reset(seed);
    const bool rich = AssetManager::Instance().LocalHongBaoAllNum >= 0.8 * kBigWithdrawCost;
    PlayAndCheck(GameManager::Instance(), request, true, totals, [this, rich, &request] {
      EXPECT_EQ(RedPacketsOnTheBoard(), 2);
      if (!rich || request.gameMode == GameMode::Stage) return;
      for (const ChessTeamData& side : GameManager::Instance().ChessTeamDatas)
        EXPECT_EQ(side.teamAiLevel, side.chessTeam == request.selectTeam ? 1 : 6);
    });
  }
};

TEST_F(RealMatchWhole, EveryModePlaysToOneConsistentEndOverTheGamesManagers) {
  ASSERT_DOUBLE_EQ(GetCashManager::Instance().GetCurBigWithdrawtCostAssets(), kBigWithdrawCost);
  ASSERT_EQ(AssetManager::Instance().GetAssetMissionRemain("LuckyCoin", true), 2);
  Totals totals;
  uint32_t seed = 500;
  // A poor player (the player's dice lean towards the goal) and a rich one
  // (the computers play at level 6 with that lean).
  for (double balance : {100.0, 900.0}) {
    SetBalance(balance);
    for (GameMode mode : {GameMode::Local, GameMode::Quick, GameMode::Online}) {
      for (int players : {2, 4}) {
        const MapSize size = mode == GameMode::Local ? MapSize::Normal : MapSize::Min;
        Play(CreateGameData(mode, static_cast<ChessTeam>(seed % 4), size, players, 4, 100), seed, totals);
        ++seed;
      }
    }
    for (int players : {2, 4}) {
      Play(CreateGameData(GameMode::Collect, static_cast<ChessTeam>(seed % 4), MapSize::Min, players, 2, 100), seed,
           totals);
      ++seed;
    }
  }
  EXPECT_EQ(totals.matches, 16);
  EXPECT_EQ(totals.collectEnds, 4);
  EXPECT_GT(totals.captures, 0);
}

TEST_F(RealMatchWhole, StageMatchesFollowTheShippedStageRows) {
  SetBalance(100.0);
  Totals totals;
  // The first stage, then a normal-board stage reached by winning the ones before it.
  for (int stage : {0, 8}) {
    while (GameDataManager::Instance().GetGameData().StageModeData->mGameInfoIndex < stage)
      GameDataManager::Instance().AddGamePlay(1, GameMode::Stage, 2);
    const QZStageInfo* row = GameDataManager::Instance().GetCurStageInfo();
    ASSERT_NE(row, nullptr);
    const CreateGameData request(GameMode::Stage, ChessTeam::Blue, static_cast<MapSize>(row->MapSize), row->AiNum + 1,
                                 row->ChessNum, 0);
    for (uint32_t seed = 600; seed < 603; ++seed) Play(request, seed, totals);
    EXPECT_EQ(GameManager::Instance().GetStatGameModeName(), "Stage_" + std::string(stage == 0 ? "001" : "009"));
  }
  EXPECT_EQ(totals.matches, 6);
}

}  // namespace
