#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/platform/Random.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/event/EventComponent.h"
#include "game/match/GameBase.h"
#include "game/match/GameStateChangeEventArgs.h"
#include "runtime/config/GameEntryBase.h"
#include "MatchTestSupport.h"

namespace {

using namespace MatchTesting;

constexpr ChessTeam B = ChessTeam::Blue;
constexpr ChessTeam R = ChessTeam::Red;
constexpr ChessTeam G = ChessTeam::Green;
constexpr ChessTeam Y = ChessTeam::Yellow;

class MatchSetup : public MatchTest {
 protected:
  std::vector<ChessTeam> Teams() const {
    std::vector<ChessTeam> teams;
    for (const ChessTeamData& side : game().ChessTeamDatas) teams.push_back(side.chessTeam);
    return teams;
  }
  std::vector<int> Levels() const {
    std::vector<int> levels;
    for (const ChessTeamData& side : game().ChessTeamDatas) levels.push_back(side.teamAiLevel);
    return levels;
  }
};

TEST_F(MatchSetup, SidesLevelsAndFirstTurnByModeCountAndBalance) {
  struct Case {
    const char* name;
    GameMode mode;
    int players;
    ChessTeam team;
    double balance;
    double cost;
    std::vector<int> given;   // levels handed to the setup; empty for none
    std::vector<double> draws;  // the level draws of the match
    std::vector<ChessTeam> teams;
    std::vector<int> levels;
    std::optional<ChessTeam> first;
    int playCount = 5;
  };
  const std::optional<MatchReaders::StageSetup> noStage;
  const Case cases[] = {
      {"first match", GameMode::Local, 2, B, 10, 100, {}, {}, {B, G}, {0, 1}, B, 0},
      {"rich exactly at 0.8", GameMode::Quick, 4, G, 80, 100, {}, {}, {B, R, G, Y}, {6, 6, 1, 6}, G},
      {"rich before a first match", GameMode::Local, 2, B, 80, 100, {}, {}, {B, G}, {1, 6}, B, 0},
      {"three levels given", GameMode::Online, 4, R, 10, 100, {3, 4, 5}, {}, {B, R, G, Y}, {3, 0, 4, 5}, B},
      {"two levels given are not enough", GameMode::Local, 2, Y, 10, 100, {3, 4}, {}, {R, Y}, {2, 0}, Y},
      {"local four: the stored opponents", GameMode::Local, 4, Y, 10, 100, {}, {}, {B, R, G, Y}, {2, 3, 4, 0}, Y},
      {"local at half the cost", GameMode::Local, 4, B, 50, 100, {}, {}, {B, R, G, Y}, {0, 6, 6, 6}, B},
      {"online draws three levels", GameMode::Online, 2, Y, 10, 100, {}, {0.2, 0.7, 0.1}, {R, Y}, {2, 0}, R},
      {"quick draws three levels", GameMode::Quick, 4, B, 10, 100, {}, {0.2, 0.7, 0.1}, {B, R, G, Y}, {0, 2, 4, 2}, B},
      {"collect keeps level 0", GameMode::Collect, 2, R, 10, 100, {}, {}, {R, Y}, {0, 0}, R},
      {"collect rich", GameMode::Collect, 4, Y, 90, 100, {}, {}, {B, R, G, Y}, {6, 6, 6, 1}, B},
      {"one side", GameMode::Local, 1, G, 10, 100, {}, {}, {G}, {0}, G},
      {"three sides make none", GameMode::Local, 3, B, 10, 100, {}, {}, {}, {}, std::nullopt},
      // While the big withdrawal's cost is unknown no balance rule applies.
      {"unknown cost", GameMode::Local, 2, B, 0, 0, {}, {}, {B, G}, {0, 2}, B},
      {"unknown cost and a balance", GameMode::Local, 4, B, 500, 0, {}, {}, {B, R, G, Y}, {0, 2, 3, 4}, B},
      {"negative cost", GameMode::Quick, 2, G, 0, -1, {}, {0.2, 0.7, 0.1}, {B, G}, {2, 0}, G},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    readers->balance = c.balance;
    readers->cost = c.cost;
    readers->playCount = c.playCount;
    readers->localLevels = {2, 3, 4};
    logs->Clear();
    if (!c.draws.empty()) Engine::Random::ForceNext(c.draws);
    const CreateGameData request(c.mode, c.team, MapSize::Normal, c.players, 4, 0);
    game().SetGameData(request, c.given.empty() ? nullptr : &c.given);
    game().CreateGame();
    EXPECT_EQ(Teams(), c.teams);
    EXPECT_EQ(Levels(), c.levels);
    if (c.first) {
      EXPECT_EQ(game().CurRollTeam, *c.first);
      EXPECT_EQ(game().StartTeam, *c.first);
    }
    EXPECT_EQ(readers->localLevels, (std::vector<int>{2, 3, 4})) << "the stored levels keep their values";
    EXPECT_EQ(logs->Count(Engine::LogType::Warning, "cost is not known"), c.cost <= 0 ? 1 : 0);
    for (const ChessTeamData& side : game().ChessTeamDatas) EXPECT_EQ(side.ranking, c.players);
    game().CloseGame();
  }
}

TEST_F(MatchSetup, StageSidesTakeTheRowsColoursAndLevelsWhateverTheBalance) {
  readers->balance = 90;
  readers->stage = MatchReaders::StageSetup{7, {1, 3}, {}, {2, 5}};
  game().SetGameData(CreateGameData(GameMode::Stage, B, MapSize::Min, 3, 2, 0));
  game().CreateGame();
  EXPECT_EQ(Teams(), (std::vector<ChessTeam>{B, R, Y}));
  EXPECT_EQ(Levels(), (std::vector<int>{0, 2, 5}));
  EXPECT_EQ(game().CurRollTeam, B);
  EXPECT_EQ(game().GetStatGameModeName(), "Stage_007");
}

TEST_F(MatchSetup, PiecesStartByModeTutorialAndStageList) {
  struct Piece {
    int step;
    int square;
    bool safe;
  };
  constexpr Piece home{0, -1, false};
  struct Case {
    const char* name;
    GameMode mode;
    MapSize size;
    int players;
    int chesses;
    ChessTeam team;
    bool guide;
    std::optional<MatchReaders::StageSetup> stage;
    std::vector<Piece> pieces;  // every piece, sides in turn order
  };
  const Case cases[] = {
      {"two on the start square",
       GameMode::Local, MapSize::Normal, 2, 4, B, true, std::nullopt,
       {{1, 1, true}, {1, 1, true}, home, home, {1, 27, true}, {1, 27, true}, home, home}},
      {"tutorial: all in base", GameMode::Local, MapSize::Min, 2, 4, B, false, std::nullopt,
       {home, home, home, home, home, home, home, home}},
      {"collect on the small board", GameMode::Collect, MapSize::Min, 2, 2, Y, true, std::nullopt,
       {{1, 8, true}, {1, 8, true}, {1, 22, true}, {1, 22, true}}},
      {"one piece each", GameMode::Quick, MapSize::Min, 4, 1, R, true, std::nullopt,
       {{1, 1, true}, {1, 8, true}, {1, 15, true}, {1, 22, true}}},
      // Blue on Red's home column (not its own: k = -1), Red wrapped past square 0,
      // Green on its start square, Yellow wrapped; start squares and home columns are stars.
      {"stage list", GameMode::Stage, MapSize::Normal, 4, 1, B, true,
       MatchReaders::StageSetup{1, {1, 2, 3}, {58, 5, 27, 3}, {1, 1, 1}},
       {{51, 58, true}, {44, 5, false}, {1, 27, true}, {16, 3, false}}},
      {"stage list: a shared square is safe", GameMode::Stage, MapSize::Min, 2, 2, B, true,
       MatchReaders::StageSetup{1, {2}, {3, -2, 3, 12}, {1}},
       {{3, 3, true}, home, {17, 3, true}, {26, 12, false}}},
      {"stage without a list", GameMode::Stage, MapSize::Min, 2, 2, B, true,
       MatchReaders::StageSetup{1, {2}, {}, {1}}, {home, home, home, home}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    readers->guideComplete = c.guide;
    readers->stage = c.stage;
    game().SetGameData(CreateGameData(c.mode, c.team, c.size, c.players, c.chesses, 0));
    game().CreateGame();
    const auto& pieces = game().LudoChesses;
    ASSERT_EQ(pieces.size(), c.pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_EQ(pieces[i].StepNum, c.pieces[i].step) << "piece " << i;
      EXPECT_EQ(pieces[i].CurMapPosIndex, c.pieces[i].square) << "piece " << i;
      EXPECT_EQ(pieces[i].IsSafe, c.pieces[i].safe) << "piece " << i;
      EXPECT_FALSE(pieces[i].IsFinish) << "piece " << i;
    }
    game().CloseGame();
  }
}

// The five mode objects start the match, close it on QuitGame only, and
// subscribe once per match.
class MatchModes : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    hub = Framework::FrameworkEntry::AddComponent<Framework::EventComponent>();
    QZ::GameEntryBase::SetEvent(hub);
  }
  void Fire(GameState state) {
    GameStateChangeEventArgs::FireOnHub(this, state);
    Step();
  }
  int Subscribed() const { return hub->Count(GameStateChangeEventArgs::EventId()); }

  Framework::EventComponent* hub = nullptr;
};

TEST_F(MatchModes, EachModeStartsItsMatchAndClosesItOnQuitOnly) {
  LocalGame local;
  QuickGame quick;
  OnlineGame online;
  StageGame stage;
  CollectGame collect;
  readers->stage = MatchReaders::StageSetup{1, {2}, {}, {1}};
  const std::pair<GameBase*, GameMode> modes[] = {{&local, GameMode::Local},
                                                  {&quick, GameMode::Quick},
                                                  {&online, GameMode::Online},
                                                  {&stage, GameMode::Stage},
                                                  {&collect, GameMode::Collect}};
  for (const auto& [mode, value] : modes) {
    SCOPED_TRACE(static_cast<int>(value));
    EXPECT_EQ(mode->Mode(), value);
    for (int match = 0; match < 2; ++match) {
      game().SetGameData(CreateGameData(value, B, MapSize::Min, 2, 2, 0));
      mode->Initialize();
      EXPECT_TRUE(game().IsMatchOpen());
      EXPECT_EQ(game().CurGameMode, value);
      EXPECT_EQ(Subscribed(), 1);
      for (GameState other : {GameState::StartRoll, GameState::CancelTimer, GameState::DoubleDice}) Fire(other);
      EXPECT_TRUE(game().IsMatchOpen());
      EXPECT_EQ(game().LudoChesses.size(), 4u);
      game().PlacePickUp(5, true);
      Fire(GameState::QuitGame);
      EXPECT_FALSE(game().IsMatchOpen());
      EXPECT_TRUE(game().LudoChesses.empty());
      EXPECT_FALSE(game().IsBoxPoint(5));
      mode->Shutdown();
      EXPECT_EQ(Subscribed(), 0);
    }
    // A mode that was shut down no longer closes a match.
    game().SetGameData(CreateGameData(value, B, MapSize::Min, 2, 2, 0));
    game().CreateGame();
    Fire(GameState::QuitGame);
    EXPECT_TRUE(game().IsMatchOpen());
    game().CloseGame();
  }
}

}  // namespace
