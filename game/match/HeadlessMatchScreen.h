#pragma once

#include <vector>

#include "engine/timer/Timer.h"
#include "game/match/MatchHost.h"

namespace QZ::Main {

class GameManager;

// Plays a match without a screen: rolls for every side as the match screen
// would (dice time, the computers' roll delay in Online and Quick), pays the
// pot and shows the result after GetBet, answers the dialogs, and completes
// walks at once. Run() drives the frame loop on a manual clock, jumping
// straight to the next due timer.
class HeadlessMatchScreen : public MatchHost {
 public:
  struct Options {
    bool autoPlay = false;       // turn the player's auto-play on when the match opens
    float shieldChance = 0.5f;   // how often a shield is used when offered
    float payoutTime = 1.0f;     // pot payout animation before the result
    float dialogTime = 0.5f;     // time a dialog stays open
  };
  struct Counts {
    int rolls = 0;
    int moves = 0;
    int captures = 0;
    int shieldOffers = 0;
    int shieldsUsed = 0;
    int thirdSixes = 0;
    int doubleDice = 0;
    int getBet = 0;
    int results = 0;
    int overlappingRolls = 0;  // a side was told to roll while another roll or move was under way
  };

  HeadlessMatchScreen(GameManager& game, Options options);
  ~HeadlessMatchScreen() override { CancelTimers(); }

  // Ticks the loop until the match closes or `maxSeconds` of game time
  // passed; returns the game seconds simulated. Stops early (and returns a
  // negative value) when nothing is pending any more: a stalled match.
  double Run(double maxSeconds);
  const Counts& counts() const { return counts_; }

  void WalkChess(GameManager& game, int chess, const std::vector<int>& path) override;
  void ReturnChess(GameManager& game, int chess, const std::vector<int>& squares, bool toBase) override;
  void OnGameState(GameState state) override;
  void OnNotice(MatchNotice notice, const ShowEmojiData& emoji) override;
  void OfferShield(int victim, std::function<void(bool used)> answer) override;
  void OpenBoxDialog(std::function<void()> onClose) override;
  void ShowCollectBoxEffect(ChessTeam team, std::function<void()> done) override;
  void OpenGameForm() override;
  void OpenResultForm(int ranking, int kills, int redPackets, const std::string& result) override;

 protected:
  // Called after every walk, before the engine hears of its end.
  virtual void AfterWalk(int /*chess*/) {}
  // Called for every captured piece, with the square it was taken on.
  virtual void OnCaptured(int /*chess*/, int /*square*/) {}

  GameManager& game_;

 private:
  void Later(float seconds, std::function<void()> action);
  void CancelTimers();
  void Roll(bool lucky);

  Options options_;
  Counts counts_;
  std::vector<Engine::Timer> timers_;
  bool rollPending_ = false;
};

}  // namespace QZ::Main
