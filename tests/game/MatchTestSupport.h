/*
 * Surrounds the real match engine with things a test controls: readers that give preset answers
 * and a host that logs what the engine asks for. SetUp hands fresh ones to the GameManager
 * singleton, Begin creates a match, and Place then writes pieces straight onto the board. Test and
 * engine share both objects, so an answer can be changed or a log read at any point of play.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/match/EmojiManager.h"
#include "game/match/GameManager.h"
#include "game/match/MatchHost.h"
#include "game/match/MatchReaders.h"
#include "support/EngineTest.h"

namespace MatchTesting {

using namespace QZ::Main;

// Answers of the rest of the game, set per test.
class FakeReaders : public MatchReaders {
 public:
  bool guideComplete = true;
  int playCount = 5;
  int local2P = 2;
  std::vector<int> localLevels{2, 3, 4};
  double balance = 0.0;
  double cost = 100.0;
  int gameDay = 5;
  int missionRemain = 10;
  std::optional<StageSetup> stage;
  bool aiTest = false;
  bool shakeOn = false;
  std::vector<AiLevelRow> aiRows{{0.5f, 0.5f, 2}, {0.5f, 0.5f, 4}};
  std::vector<RollNumRow> rollRows{{1, 0.1f}, {2, 0.1f}, {3, 0.2f}, {4, 0.2f}, {5, 0.2f}, {6, 0.2f}};

  bool IsCompleteGameGuide() const override { return guideComplete; }
  int GamePlayCount() const override { return playCount; }
  int Local2PAiLevel() const override { return local2P; }
  std::vector<int> LocalAiLevel() const override { return localLevels; }
  // Adds a level only while fewer than three are stored. The default list already holds three, so
  // a test must shorten it to see one added.
  void SetLocalAiLevel(int level) override {
    if (localLevels.size() <= 2) localLevels.push_back(level);
  }
  double LocalHongBaoAllNum() const override { return balance; }
  double BigWithdrawCost() const override { return cost; }
  int GameDay() const override { return gameDay; }
  int MissionRemain(const std::string&) const override { return missionRemain; }
  std::optional<StageSetup> CurStage() const override { return stage; }
  bool IsOpenAiTest() const override { return aiTest; }
  bool IsShakeOn() const override { return shakeOn; }
  std::vector<AiLevelRow> AiLevelInfos() const override { return aiRows; }
  std::vector<RollNumRow> RollNumInfos() const override { return rollRows; }
  std::vector<EmojiRow> EmojiInfos() const override { return {}; }
};

// Completes walks at once and keeps what the engine asked for; dialogs wait
// until the test answers them.
class RecordingHost : public MatchHost {
 public:
  std::vector<GameState> states;
  std::vector<MatchNotice> notices;
  std::vector<ShowEmojiData> emojis;
  std::vector<std::vector<int>> walks;  // the path of every walk
  std::vector<int> returned;            // captured pieces
  // Calling an answer does not remove it, so a test can answer one dialog twice.
  std::vector<std::function<void(bool)>> shieldAnswers;
  std::vector<std::function<void(bool)>> luckyAnswers;
  std::vector<std::string> results;
  std::vector<std::string> reports;
  int redPacketDialogs = 0;
  int arriveDialogs = 0;

  int Count(GameState state) const { return static_cast<int>(std::count(states.begin(), states.end(), state)); }
  int Count(MatchNotice notice) const { return static_cast<int>(std::count(notices.begin(), notices.end(), notice)); }

  void WalkChess(GameManager& game, int chess, const std::vector<int>& path) override {
    // Logged before the base call, because completing a walk can start the next one inside that
    // call; logging afterwards would reverse the two walks of a double roll.
    walks.push_back(path);
    MatchHost::WalkChess(game, chess, path);
  }
  void ReturnChess(GameManager& game, int chess, const std::vector<int>& squares, bool toBase) override {
    returned.push_back(chess);
    MatchHost::ReturnChess(game, chess, squares, toBase);
  }
  void OnGameState(GameState state) override { states.push_back(state); }
  void OnNotice(MatchNotice notice, const ShowEmojiData& emoji) override {
    notices.push_back(notice);
    emojis.push_back(emoji);
  }
  void OfferShield(int, std::function<void(bool)> answer) override { shieldAnswers.push_back(std::move(answer)); }
  void OfferLuckyDice(std::function<void(bool)> answer) override { luckyAnswers.push_back(std::move(answer)); }
  void OpenRedPacketClaim() override { ++redPacketDialogs; }
  void OpenArriveClaim() override { ++arriveDialogs; }
  void OpenResultForm(int, int, int, const std::string& result) override { results.push_back(result); }
  void Report(const std::string& event) override { reports.push_back(event); }
};

// A fresh engine, a fresh match engine with fake readers and a recording host.
class MatchTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    readers = std::make_shared<FakeReaders>();
    host = std::make_shared<RecordingHost>();
    game().SetReaders(readers);
    game().SetHost(host);
  }
  void TearDown() override {
    // Both singletons go before the engine is torn down, the reverse of SetUp, so the next test
    // starts with new ones.
    GameManager::ReleaseInstance();
    EmojiManager::ReleaseInstance();
    EngineTest::TearDown();
  }

  static GameManager& game() { return GameManager::Instance(); }

  // A match set up and begun, the board empty of pick-ups unless asked.
  void Begin(GameMode mode, MapSize size, int players, int chesses = 4, ChessTeam team = ChessTeam::Blue,
             bool pickUps = false) {
    game().SetGameData(CreateGameData(mode, team, size, players, chesses, 0));
    game().CreateGame();
    if (!pickUps) game().ClearHongBaoAndBox();
    // Drops states reported during set-up. Walks, notices, returned pieces and dialog answers are
    // kept and add up when one test begins several matches.
    host->states.clear();
  }

 public:
  // Puts a piece at StepNum `step` of its path (0 = base).
  void Place(int chess, int step) {
    // Writes the fields directly: no capture or turn change follows, and the side's isTeamFinish
    // stays as it was even with all its pieces home. Needs a created match for the board and the
    // goal step.
    MatchChess& piece = game().LudoChesses[static_cast<size_t>(chess)];
    const BoardTopology& board = game().Board();
    piece.StepNum = step;
    piece.IsFinish = step == game().FinishStepNum;
    if (step == 0) {
      piece.CurMapPosIndex = -1;
    } else if (step <= board.T() + 1 && (step <= board.T() || game().CurGameMode == GameMode::Collect)) {
      // Step 1 is the start square itself, hence the - 1, and the modulo wraps round the loop:
      // with start square 14, step 5 is square 18.
      piece.CurMapPosIndex = (board.StartIndex(piece.team) + step - 1) % board.LoopCount();
    } else {
      // Step T() + 1 is entry 0 of the side's home column, except in Collect, where that step is
      // still on the loop.
      piece.CurMapPosIndex = board.HomeColumn(piece.team)[static_cast<size_t>(step - board.T() - 1)];
    }
    piece.IsSafe = board.IsStarPoint(piece.CurMapPosIndex);
  }
  // Index of piece k of `team`.
  int PieceOf(ChessTeam team, int k = 0) const {
    int seen = 0;
    for (size_t i = 0; i < game().LudoChesses.size(); ++i) {
      // seen grows only for pieces of this team, because && stops at a failed team test; k = 1
      // gives the second piece.
      if (game().LudoChesses[i].team == team && seen++ == k) return static_cast<int>(i);
    }
    return -1;
  }
  void AllToBase() {
    for (size_t i = 0; i < game().LudoChesses.size(); ++i) Place(static_cast<int>(i), 0);
  }


 protected:
  std::shared_ptr<FakeReaders> readers;
  // A test that swaps the host must set this member as well as call SetHost, since Begin and the
  // checks read the logs through it.
  std::shared_ptr<RecordingHost> host;
};

}  // namespace MatchTesting
