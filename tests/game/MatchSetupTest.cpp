/*
 * Tests how a match is set up, from the request to the moment play can begin. The table tests fill
 * the fake readers with balance, cost, play count, tutorial state or stage, pass a CreateGameData
 * to SetGameData and call CreateGame, then read sides, levels or pieces back from the engine. The
 * readers are filled first because the setup draws on them, and CloseGame ends a row so the next
 * can reuse the engine. A host that shows nothing by itself exposes the waiting for board and
 * pieces, and the mode objects are driven by state events on the hub.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// Listed in seating order, B, R, G, Y, which the sides of a match keep whichever colour the player
// picks. Two players sit opposite each other: B with G, or R with Y.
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
  // Runs parallel to Teams(): entry i is the level of side i, with the player's own side included.
  std::vector<int> Levels() const {
    std::vector<int> levels;
    for (const ChessTeamData& side : game().ChessTeamDatas) levels.push_back(side.teamAiLevel);
    return levels;
  }
};

// The rows pin down which rule wins. A balance of at least 0.8 of the cost gives opponents level 6
// and the player's side 1, even before a first match; half the cost gives a local match 6 as well
// but leaves the player at 0. Below that, a full list of three given levels is used, a first local
// match gets level 1, local matches take the stored levels, and online and quick ones draw. Local
// and Quick begin with the player's team, Online and Collect with the first side in seating order.
TEST_F(MatchSetup, SidesLevelsAndFirstTurnByModeCountAndBalance) {
  struct Case {
    const char* name;
    GameMode mode;
    int players;
    ChessTeam team;
    double balance;
    double cost;
    // Given levels go to the opponents in seating order, skipping the player: {3, 4, 5} with Red
    // as the player becomes {3, 0, 4, 5}.
    std::vector<int> given;   // levels handed to the setup; empty for none
    std::vector<double> draws;  // the level draws of the match
    std::vector<ChessTeam> teams;
    std::vector<int> levels;
    // Empty when the player count yields no sides, as there is then no first turn to check.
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
    // Set again for each row, so the check below can tell whether this setup altered the stored
    // list.
    readers->localLevels = {2, 3, 4};
    logs->Clear();
    // Forced only for the rows that draw. There 0.2 gives level 2, 0.7 gives 4 and 0.1 gives 2, so
    // Blue in a quick match of four ends with {0, 2, 4, 2}.
    if (!c.draws.empty()) Engine::Random::ForceNext(c.draws);
    const CreateGameData request(c.mode, c.team, MapSize::Normal, c.players, 4, 0);
    // The setup takes a pointer, so a row without given levels passes null and not an empty list.
    game().SetGameData(request, c.given.empty() ? nullptr : &c.given);
    game().CreateGame();
    EXPECT_EQ(Teams(), c.teams);
    EXPECT_EQ(Levels(), c.levels);
    if (c.first) {
      EXPECT_EQ(game().CurRollTeam, *c.first);
      EXPECT_EQ(game().StartTeam, *c.first);
    }
    EXPECT_EQ(readers->localLevels, (std::vector<int>{2, 3, 4})) << "the stored levels keep their values";
    // A cost of zero or less is taken as unknown and must be logged exactly once per setup; the
    // log is cleared for each row to make this count hold.
    EXPECT_EQ(logs->Count(Engine::LogType::Warning, "cost is not known"), c.cost <= 0 ? 1 : 0);
    // Every side starts at the last rank: in a match of four each one holds 4.
    for (const ChessTeamData& side : game().ChessTeamDatas) EXPECT_EQ(side.ranking, c.players);
    game().CloseGame();
  }
}

TEST_F(MatchSetup, StageSidesTakeTheRowsColoursAndLevelsWhateverTheBalance) {
  readers->balance = 90;
  // Stage 7 with opponent colours 1 and 3, no piece list and levels 2 and 5. The colours become
  // Red and Yellow behind the player's Blue, and the levels follow in the same order, untouched by
  // the balance of 90.
  readers->stage = MatchReaders::StageSetup{7, {1, 3}, {}, {2, 5}};
  game().SetGameData(CreateGameData(GameMode::Stage, B, MapSize::Min, 3, 2, 0));
  game().CreateGame();
  EXPECT_EQ(Teams(), (std::vector<ChessTeam>{B, R, Y}));
  EXPECT_EQ(Levels(), (std::vector<int>{0, 2, 5}));
  EXPECT_EQ(game().CurRollTeam, B);
  // The stage number is padded to three digits, so 7 becomes 007.
  EXPECT_EQ(game().GetStatGameModeName(), "Stage_007");
}

// A host whose board and pieces show only when the test says so; it writes
// down what the engine asks for, in order.
class ShowOnRequestHost : public RecordingHost {
 public:
  // One list for all kinds of call, so the order between different kinds can be checked as well as
  // their number.
  std::vector<std::string> timeline;
  std::vector<int> chessRequests;

  // The show calls only record and never report back. The test has to call SetCurMap and
  // OnChessShow itself, which lets it stop the setup between any two steps.
  void ShowMap(GameManager&) override { timeline.push_back("ShowMap"); }
  void ShowChess(GameManager&, int chess) override {
    chessRequests.push_back(chess);
    timeline.push_back("ShowChess");
  }
  void LayoutChess(int, int, int, int) override { timeline.push_back("Layout"); }
  void ShowPickUp(int, bool, bool shown) override {
    // Requests to hide a pick-up are left out, so an entry here means that one was really placed.
    if (shown) timeline.push_back("PickUp");
  }
  void Report(const std::string& event) override {
    // The base class still receives the report, as the test also looks at its `reports` list.
    RecordingHost::Report(event);
    timeline.push_back("Report");
  }
  void OpenGameForm() override { timeline.push_back("OpenGameForm"); }
  int Count(const std::string& entry) const {
    return static_cast<int>(std::count(timeline.begin(), timeline.end(), entry));
  }
};

// The match begins only once its board and every piece showed: the board is
// asked for first, its report asks for the pieces, and the last piece's
// report begins the match (start squares laid out, pick-ups, reports,
// per-match reset, the match screen), once.
TEST_F(MatchSetup, TheMatchBeginsOnceTheBoardAndEveryPieceShowed) {
  auto shows = std::make_shared<ShowOnRequestHost>();
  game().SetHost(shows);
  game().SetGameData(CreateGameData(GameMode::Local, B, MapSize::Normal, 2, 4, 0));
  // A marker: it must still be 7 while pieces are missing and turn to 1 only when the match
  // begins.
  game().CurRoundNum = 7;  // as an earlier match left it
  shows->timeline.clear();
  shows->reports.clear();

  game().CreateGame();
  EXPECT_EQ(shows->timeline, std::vector<std::string>{"ShowMap"});
  EXPECT_TRUE(game().LudoChesses.empty());

  // Stands for the board's report that it has shown. The pieces are requested only now, two sides
  // of four with the ids 0 to 7, which makes 1 + 8 = 9 entries.
  game().SetCurMap(nullptr);
  EXPECT_EQ(shows->chessRequests, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(shows->timeline.size(), 9u) << "nothing but the piece requests yet";
  game().SetCurMap(nullptr);
  EXPECT_EQ(shows->chessRequests.size(), 8u) << "a second board report creates no pieces";

  // Seven of eight pieces report, then 0 again and an unknown 99. That is nine calls, so merely
  // counting reports would begin the match too early; what matters is which pieces have shown.
  for (int chess = 0; chess < 7; ++chess) game().OnChessShow(chess);
  game().OnChessShow(0);
  game().OnChessShow(99);
  EXPECT_EQ(shows->timeline.size(), 9u) << "one piece has not shown yet";
  EXPECT_EQ(game().CurRoundNum, 7);
  EXPECT_TRUE(shows->reports.empty());

  game().OnChessShow(7);
  EXPECT_EQ(game().CurRoundNum, 1);
  ASSERT_GT(shows->timeline.size(), 9u);
  // Skips the nine requests made before, leaving just what the last piece's report set off.
  const std::vector<std::string> begin(shows->timeline.begin() + 9, shows->timeline.end());
  // Position of an entry's first occurrence, counted from the beginning of the match; an absent
  // entry gives begin.size().
  const auto first = [&](const char* entry) { return std::find(begin.begin(), begin.end(), entry) - begin.begin(); };
  EXPECT_EQ(first("Layout"), 0);
  EXPECT_LT(first("Layout"), first("PickUp"));
  EXPECT_LT(first("PickUp"), first("Report"));
  EXPECT_EQ(begin.back(), "OpenGameForm");
  game().OnChessShow(7);
  EXPECT_EQ(shows->Count("OpenGameForm"), 1) << "a late report begins nothing";
  EXPECT_EQ(logs->Count(Engine::LogType::Log, "none of the match's"), 1);
  EXPECT_EQ(logs->Count(Engine::LogType::Log, "no match waits for its board"), 1);
}

// The board turns for the player's team; the icons on it turn back.
TEST_F(MatchSetup, TheBoardTurnsAQuarterPerTeamFromBlue) {
  for (const auto& [team, degrees] : {std::pair{B, 0.0f}, {R, 90.0f}, {G, 180.0f}, {Y, 270.0f}}) {
    game().SetGameData(CreateGameData(GameMode::Local, team, MapSize::Normal, 4, 4, 0));
    game().CreateGame();
    // Turning the up vector counterclockwise by an angle gives (-sin, cos): Red's 90 degrees turn
    // (0, 1) into (-1, 0).
    const Engine::Vector3 up = game().mapQuaternion * Engine::Vector3::up();
    const float rad = degrees * 3.14159265f / 180.0f;
    EXPECT_NEAR(up.x, -std::sin(rad), 1e-5f) << degrees;
    EXPECT_NEAR(up.y, std::cos(rad), 1e-5f) << degrees;
    // The icon rotation must undo the board's, so applying it to the turned vector has to lead
    // back to (0, 1).
    const Engine::Vector3 back = game().propQuaternion * up;
    EXPECT_NEAR(back.x, 0.0f, 1e-5f) << degrees;
    EXPECT_NEAR(back.y, 1.0f, 1e-5f) << degrees;
    game().CloseGame();
  }
}

// Start squares lie 13 apart on the normal board (Blue 1, Green 27) and 7 apart on the small one
// (1, 8, 15, 22). With four pieces a side two begin there and two in base, while sides of one or
// two pieces begin with all of them out. An unfinished tutorial keeps every piece in base, and a
// stage places them by its own list or, without one, in base.
TEST_F(MatchSetup, PiecesStartByModeTutorialAndStageList) {
  struct Piece {
    // Counted from the side's own start square, which is step 1. Red starts at 14 on the 52-square
    // loop, so square 5 is step 5 - 14 + 52 + 1 = 44.
    int step;
    int square;
    bool safe;
  };
  // In base: no steps taken, no square, and not counted as safe. A negative entry in a stage list,
  // such as -2, also leads here.
  constexpr Piece home{0, -1, false};
  struct Case {
    const char* name;
    GameMode mode;
    MapSize size;
    int players;
    int chesses;
    ChessTeam team;
    bool guide;
    // The third member lists one square per piece, sides in turn order. In {3, -2, 3, 12} the
    // first two belong to Blue and the last two to Green; Green starts at 15 of 28, so its square
    // 3 is step 3 - 15 + 28 + 1 = 17.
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
    // Must stop the test on a mismatch, because the loop below uses one index for both lists.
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
  // The hub is registered with GameEntryBase before any mode is initialized, since the modes
  // subscribe there.
  void SetUp() override {
    MatchTest::SetUp();
    hub = Framework::FrameworkEntry::AddComponent<Framework::EventComponent>();
    QZ::GameEntryBase::SetEvent(hub);
  }
  // Steps a frame after firing, so the event has been delivered by the time the caller checks its
  // effect.
  void Fire(GameState state) {
    GameStateChangeEventArgs::FireOnHub(this, state);
    Step();
  }
  // Handlers registered for the state event: 1 while a mode is running, 0 after its Shutdown. A
  // higher number would mean that an earlier match left its subscription behind.
  int Subscribed() const { return hub->Count(GameStateChangeEventArgs::EventId()); }

  Framework::EventComponent* hub = nullptr;
};

TEST_F(MatchModes, EachModeStartsItsMatchAndClosesItOnQuitOnly) {
  LocalGame local;
  QuickGame quick;
  OnlineGame online;
  StageGame stage;
  CollectGame collect;
  // Read by the stage mode: one opponent, colour 2 (Green) at level 1, which fits the two players
  // requested below.
  readers->stage = MatchReaders::StageSetup{1, {2}, {}, {1}};
  const std::pair<GameBase*, GameMode> modes[] = {{&local, GameMode::Local},
                                                  {&quick, GameMode::Quick},
                                                  {&online, GameMode::Online},
                                                  {&stage, GameMode::Stage},
                                                  {&collect, GameMode::Collect}};
  for (const auto& [mode, value] : modes) {
    SCOPED_TRACE(static_cast<int>(value));
    EXPECT_EQ(mode->Mode(), value);
    // Runs two matches on the same mode object, because a subscription that is kept or doubled
    // would show up only in the second.
    for (int match = 0; match < 2; ++match) {
      game().SetGameData(CreateGameData(value, B, MapSize::Min, 2, 2, 0));
      mode->Initialize();
      EXPECT_TRUE(game().IsMatchOpen());
      EXPECT_EQ(game().CurGameMode, value);
      EXPECT_EQ(Subscribed(), 1);
      for (GameState other : {GameState::StartRoll, GameState::CancelTimer, GameState::DoubleDice}) Fire(other);
      EXPECT_TRUE(game().IsMatchOpen());
      EXPECT_EQ(game().LudoChesses.size(), 4u);
      // Marks square 5 by hand, so the check after QuitGame proves that closing clears the
      // pick-ups along with the pieces.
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
    // Created directly on the engine, without Initialize, so no mode is listening. QuitGame then
    // leaves the match open, and the test closes it itself before the next mode's turn.
    game().CreateGame();
    Fire(GameState::QuitGame);
    EXPECT_TRUE(game().IsMatchOpen());
    game().CloseGame();
  }
}

}  // namespace
