#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <sstream>

#include "engine/platform/Random.h"
#include "game/economy/AssetManager.h"
#include "game/economy/GetCashManager.h"
#include "game/match/GameDataManager.h"
#include "game/match/HeadlessMatchScreen.h"
#include "game/match/PlayerManager.h"
#include "game/platform/LocalSDKManger.h"
#include "game/platform/PlatformComponent.h"
#include "game/platform/QZSDKLogicManager.h"
#include "game/startup/ui/UIFormId.h"
#include "framework/base/FrameworkEntry.h"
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

// Whole matches over the game's own managers and the shipped tables, on a
// fresh data folder: the ledger fills its caches from the local reward
// platform through its own calls, and claims set the balance and the day's
// board red packets, so the match engine reads the real withdrawal cost,
// balance, game day and mission counts.
class RealMatchWhole : public Testing::ManagerTest {
 protected:
  static constexpr double kBigWithdrawCost = 100000.0;  // the shipped USA big cash-out

  void SetUp() override {
    ManagerTest::SetUp();
    ShippedTables();
    platform = Framework::FrameworkEntry::AddComponent<PlatformComponent>();
    QZ::GameEntryBase::SetPlatform(platform);  // the desktop: every call answered locally
    LocalSDKManger::Instance().Init();
    QZSDKLogicManager::Instance().ChangerStrategyId(3, true);  // USA, the default country
    GameDataManager::Instance().CompleteGameGuide();
    PlayerManager::Instance().NewDayInit(true);  // the first login's game day
    if (!FreshInstall()) {
      GameDataManager::Instance().AddGamePlay(2, GameMode::Local, 2);  // not the first match
      PlayerManager::Instance().NewDayInit(true);  // the second game day: no new-player six
    }
    AssetManager& assets = AssetManager::Instance();
    int loaded = 0;
    assets.GetStrategyConfig(true, [&](bool ok, const QZStrategyConfigData&) { loaded += ok; });
    assets.QueryAssetMissionProgress(true, [&](bool ok, const QZNormalMissionsProgressData&) { loaded += ok; });
    assets.UpdateAssetsInfo(true, [&](bool ok, const QZNormalAssetsInfoData&) { loaded += ok; });
    RunFor(0.3);
    ASSERT_EQ(loaded, 3);
    if (FreshInstall()) return;
    // The day's board red packets: 28 of 30 claimed, 2 left.
    for (int i = 0; i < 28; ++i) Claim("LuckyCoin", 150);
    RunFor(0.3);
    boardRedPackets = 2;
  }
  // True for the first matches of a fresh install: game day one, nothing played or claimed.
  virtual bool FreshInstall() const { return false; }
  void TearDown() override {
    GameManager::ReleaseInstance();
    EmojiManager::ReleaseInstance();
    ManagerTest::TearDown();
  }
  static void Claim(const std::string& mission, double amount) {
    auto record = AssetManager::Instance().GetAssetFormData(mission, "Test", "", true, AssetReceiveType::RefreshAsset,
                                                            static_cast<int>(UIFormId::AssetReceiveForm));
    ASSERT_TRUE(record.has_value()) << mission;
    record->prizeAmount = amount;
    AssetManager::Instance().ReceiveAsset(*record, AssetManager::Instance().AssetRequstId(), nullptr);
  }
  // Raises the local balance by a match reward claim.
  void SetBalance(double balance) {
    Claim("PassStage", balance - AssetManager::Instance().LocalHongBaoAllNum);
    RunFor(0.2);
    ASSERT_DOUBLE_EQ(AssetManager::Instance().LocalHongBaoNum(), balance);
  }

  PlatformComponent* platform = nullptr;
  std::optional<int> boardRedPackets;  // at each match's begin; none: the most the board shows

  int RedPacketsOnTheBoard() const {
    int count = 0;
    for (int square = 0; square < GameManager::Instance().Board().LoopCount(); ++square)
      count += GameManager::Instance().IsHongBaoPoint(square) ? 1 : 0;
    return count;
  }
  void Play(const CreateGameData& request, uint32_t seed, Totals& totals,
            const std::function<void()>& alsoAfterBegin = {}) {
    SCOPED_TRACE("mode " + std::to_string(static_cast<int>(request.gameMode)) + " players " +
                 std::to_string(request.playerNum) + " seed " + std::to_string(seed));
    Engine::Random::Reset(seed);
    const bool rich = AssetManager::Instance().LocalHongBaoAllNum >= 0.8 * kBigWithdrawCost;
    PlayAndCheck(GameManager::Instance(), request, true, totals, [this, rich, &request, &alsoAfterBegin] {
      EXPECT_EQ(RedPacketsOnTheBoard(), boardRedPackets.value_or(GameManager::Instance().MaxHongBaoNum));
      if (alsoAfterBegin) alsoAfterBegin();
      if (!rich || request.gameMode == GameMode::Stage) return;
      for (const ChessTeamData& side : GameManager::Instance().ChessTeamDatas)
        EXPECT_EQ(side.teamAiLevel, side.chessTeam == request.selectTeam ? 1 : 6);
    });
  }
};

TEST_F(RealMatchWhole, EveryModePlaysToOneConsistentEndOverTheGamesManagers) {
  ASSERT_DOUBLE_EQ(GetCashManager::Instance().GetCurBigWithdrawtCostAssets(), kBigWithdrawCost);
  ASSERT_EQ(AssetManager::Instance().GetAssetMissionRemain("LuckyCoin", true), 2);
  ASSERT_DOUBLE_EQ(AssetManager::Instance().LocalHongBaoAllNum, 28 * 150.0) << "the board red packets claimed";
  Totals totals;
  uint32_t seed = 500;
  // A poor player (the player's dice lean towards the goal) and a rich one
  // (the computers play at level 6 with that lean).
  for (double balance : {5000.0, 90000.0}) {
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

// The first matches of a fresh install after the tutorial, on its first game
// day with nothing claimed: the first match's computers play at level 1, the
// player's first-day six comes, and the board shows the most red packets.
class FreshInstallMatch : public RealMatchWhole {
 protected:
  bool FreshInstall() const override { return true; }
};

TEST_F(FreshInstallMatch, FirstMatchesPlayTheNewPlayersLevelsSixAndFullBoard) {
  ASSERT_EQ(PlayerManager::Instance().UserData().GameDay(), 1);
  ASSERT_EQ(GameDataManager::Instance().GetGameData().mGamePlayCount, 0);
  ASSERT_EQ(AssetManager::Instance().GetAssetMissionRemain("LuckyCoin", true), 30);
  ASSERT_DOUBLE_EQ(GetCashManager::Instance().GetCurBigWithdrawtCostAssets(), kBigWithdrawCost);
  Totals totals;
  const CreateGameData quick(GameMode::Quick, ChessTeam::Blue, MapSize::Min, 4, 4, 100);
  Play(quick, 700, totals, [] {
    for (const ChessTeamData& side : GameManager::Instance().ChessTeamDatas)
      EXPECT_EQ(side.teamAiLevel, side.chessTeam == ChessTeam::Blue ? GameManager::PlayerAutoAiLevel : 1)
          << "the first match";
  });
  EXPECT_TRUE(GameManager::Instance().HasRoll6) << "the first day's six";
  // The second match draws its computers from the level table.
  Play(CreateGameData(GameMode::Local, ChessTeam::Red, MapSize::Normal, 2, 4, 100), 701, totals, [] {
    for (const ChessTeamData& side : GameManager::Instance().ChessTeamDatas) {
      if (side.chessTeam != ChessTeam::Red) {
        EXPECT_TRUE(side.teamAiLevel >= 1 && side.teamAiLevel <= 6);
      }
    }
  });
  EXPECT_EQ(totals.matches, 2);
}

TEST_F(RealMatchWhole, StageMatchesFollowTheShippedStageRows) {
  SetBalance(5000.0);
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
