/*
 * Plays whole matches at two depths: the rules core alone with random moves, and the full
 * GameManager with computer players on a headless screen. The first keeps its own pieces, turn
 * order and extra turns and calls MatchRules for each move. The second sets up the shared managers
 * once, runs match after match through them, and releases them at the end.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <algorithm>
#include <array>
#include <random>

#include "engine/core/Debug.h"
#include "engine/platform/Random.h"
#include "engine/time/Loop.h"
#include "engine/time/TimeSource.h"
#include "game/match/BoardConstants.h"
#include "game/match/BoardTopology.h"
#include "game/match/EmojiManager.h"
#include "game/match/GameManager.h"
#include "game/match/HeadlessMatchScreen.h"
#include "game/match/MatchRules.h"

namespace {

using namespace QZ::Main;

// The lists the rules fill, kept from move to move and match to match.
struct RulesLists {
  // Positions in the `pieces` vector, not piece ids.
  std::vector<int> candidates;
  // The squares a piece steps through, in order.
  std::vector<int> path;
  std::vector<int> victims;
};

// One four-side match on the normal board played by the rules core alone,
// every side choosing a random legal move; returns the moves made.
int64_t PlayRulesOnly(const BoardTopology& board, std::mt19937& rng, RulesLists& lists) {
  const int finish = BoardConstants::FinishStepNum(MapSize::Normal);
  std::vector<MatchChess> pieces;
  for (int team = 0; team < 4; ++team) {
    for (int k = 0; k < 4; ++k) {
      MatchChess chess;
      // Ids start at 1 and positions at 0: piece 1 of team 2 has position 9 and id 10.
      chess.id = static_cast<int>(pieces.size()) + 1;
      chess.team = static_cast<ChessTeam>(team);
      pieces.push_back(chess);
    }
  }
  std::array<bool, 4> home{};
  int sidesHome = 0;
  int team = 0;
  int64_t moves = 0;
  std::uniform_int_distribution<int> die(1, 6);
  // Stops with one side still out, so the search for the next side below always finds one.
  while (sidesHome < 3) {
    const ChessTeam side = static_cast<ChessTeam>(team);
    const int roll = die(rng);
    bool again = roll == 6;
    std::vector<int>& candidates = lists.candidates;
    MatchRules::Candidates(pieces, side, roll, false, finish, candidates);
    // Without a legal move nothing is played or counted, but a six still rolls again.
    if (!candidates.empty()) {
      // The range includes both ends, so it needs the list to be non-empty.
      const int chosen = candidates[std::uniform_int_distribution<size_t>(0, candidates.size() - 1)(rng)];
      MatchChess& piece = pieces[static_cast<size_t>(chosen)];
      // A piece in base goes straight to its side's start square, whatever the roll; any other
      // walks square by square.
      if (piece.InBase()) {
        MatchRules::Step(piece, board.StartIndex(side), false, 0);
      } else {
        MatchRules::PathByRoll(board, piece, roll, false, lists.path);
        for (int square : lists.path) MatchRules::Step(piece, square, false, 0);
      }
      // Safety and captures depend on where the piece has landed, so both come after the walk.
      MatchRules::RefreshTeamSafety(board, pieces, side);
      std::vector<int>& victims = lists.victims;
      MatchRules::CaptureVictims(board, pieces, chosen, victims);
      for (int victim : victims) pieces[static_cast<size_t>(victim)].ReSetChessData(0, -1, false, false);
      // A capture earns another roll, just as a six does.
      again = again || !victims.empty();
      if (piece.StepNum == finish) {
        // Marked before the count, so `left` leaves this piece out.
        piece.IsFinish = true;
        const int left = static_cast<int>(std::count_if(pieces.begin(), pieces.end(), [side](const MatchChess& c) {
          return c.team == side && !c.IsFinish;
        }));
        if (left == 0) {
          home[static_cast<size_t>(team)] = true;
          ++sidesHome;
          // The side has no piece left to move, so the turn passes even after a six or a capture.
          again = false;
        } else {
          // Bringing one piece home earns another roll while the side still has others.
          again = true;
        }
      }
      ++moves;
    }
    if (!again) {
      // Goes round the table past sides already home: after team 3, with team 0 home, comes team
      // 1.
      do team = (team + 1) % 4;
      while (home[static_cast<size_t>(team)]);
    }
  }
  return moves;
}

void BM_RulesCoreMoves(benchmark::State& state) {
  const BoardTopology board = BoardTopology::Standard(MapSize::Normal);
  // The fixed seed makes runs repeatable; the generator carries on between iterations, so the
  // matches differ.
  std::mt19937 rng(20260101);
  int64_t moves = 0;
  // Shared by all matches, so the lists keep their capacity and little time goes into allocation.
  RulesLists lists;
  for (auto _ : state) moves += PlayRulesOnly(board, rng, lists);
  state.SetItemsProcessed(moves);
  // Divided by the iterations, and one iteration is one match.
  state.counters["moves_per_match"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RulesCoreMoves);

// Readers of a match without the rest of the game: tutorial done, plain dice,
// the player's side played by the computer.
class BenchReaders : public MatchReaders {
 public:
  bool IsCompleteGameGuide() const override { return true; }
  int GamePlayCount() const override { return 10; }
  int Local2PAiLevel() const override { return 3; }
  std::vector<int> LocalAiLevel() const override { return {4, 5, 6}; }
  void SetLocalAiLevel(int) override {}
  double LocalHongBaoAllNum() const override { return 60.0; }
  double BigWithdrawCost() const override { return 100.0; }
  int GameDay() const override { return 5; }
  int MissionRemain(const std::string&) const override { return 10; }
  std::optional<StageSetup> CurStage() const override { return std::nullopt; }
  bool IsOpenAiTest() const override { return true; }
  bool IsShakeOn() const override { return false; }
  std::vector<AiLevelRow> AiLevelInfos() const override { return {}; }
  std::vector<RollNumRow> RollNumInfos() const override { return {}; }
  std::vector<EmojiRow> EmojiInfos() const override {
    return {{1, false, {0.3f}, {1}, {}, {}}, {4, true, {0.3f}, {1}, {0.5f}, {5}}};
  }
};

// Whole four-side matches of computer players with every timer, walks done at
// once, the clock jumping to the next due timer.
void BM_WholeMatchHeadless(benchmark::State& state) {
  Engine::Loop::Start(std::make_shared<Engine::ManualTimeSource>());
  Engine::Random::Reset(7);
  Engine::Debug::SetConsoleOutput(false);  // the engine's developer lines
  GameManager& game = GameManager::Instance();
  game.SetReaders(std::make_shared<BenchReaders>());
  // EmojiManager keeps its own list, so the rows are put there as well as being offered by the
  // readers.
  EmojiManager::Instance().EmojiInfos = BenchReaders().EmojiInfos();
  double gameSeconds = 0.0;
  int64_t matches = 0;
  for (auto _ : state) {
    auto screen = std::make_shared<HeadlessMatchScreen>(game, HeadlessMatchScreen::Options{});
    // Host and game data are in place before CreateGame, and each match gets a new screen.
    game.SetHost(screen);
    game.SetGameData(CreateGameData(GameMode::Online, ChessTeam::Blue, MapSize::Normal, 4, 4, 100));
    game.CreateGame();
    gameSeconds += screen->Run(100000.0);
    ++matches;
    // Takes the screen away from the game before the local pointer to it goes at the end of the
    // pass.
    game.SetHost(nullptr);
  }
  // The total is divided by the measured time: 600 game seconds played in 0.5 s show as 1200.
  state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["game_s_per_match"] = benchmark::Counter(gameSeconds / static_cast<double>(matches));
  state.SetItemsProcessed(matches);
  // `game` refers to this instance and must not be used from here on.
  GameManager::ReleaseInstance();
  EmojiManager::ReleaseInstance();
}
BENCHMARK(BM_WholeMatchHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
