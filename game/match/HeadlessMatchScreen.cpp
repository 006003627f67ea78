/*
 * Answers the callbacks of a match with timers or immediate replies, so that play goes on without
 * a display. A StartRoll state schedules Roll, which hands the dice to RollLudo; the resulting
 * walk is reported back square by square within the same call. Dialog answers and the payout wait
 * in timers_, next to the timers of the game itself. Run moves the clock from one due time to the
 * next until the match closes.
 */
#include "game/match/HeadlessMatchScreen.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "engine/time/Loop.h"
#include "game/match/GameManager.h"

namespace QZ::Main {

HeadlessMatchScreen::HeadlessMatchScreen(GameManager& game, Options options) : game_(game), options_(options) {}

void HeadlessMatchScreen::Later(float seconds, std::function<void()> action) {
  // Finished timers are dropped before each addition, so the list does not grow over a long match.
  std::erase_if(timers_, [](const Engine::Timer& timer) { return timer.isDone(); });
  timers_.push_back(Engine::Timer::Once(seconds, std::move(action)));
}

void HeadlessMatchScreen::CancelTimers() {
  for (Engine::Timer& timer : timers_) timer.Cancel();
  timers_.clear();
  rollPending_ = false;
}

double HeadlessMatchScreen::Run(double maxSeconds) {
  double elapsed = 0.0;
  while (game_.IsMatchOpen() && elapsed < maxSeconds) {
    std::optional<float> next = game_.NextTimerDue();
    for (const Engine::Timer& timer : timers_) {
      if (!timer.isDone()) next = std::min(next.value_or(timer.remaining()), timer.remaining());
    }
    // The extra 1 keeps the result negative even at time 0: a stall after 12 seconds returns -13.
    if (!next) return -elapsed - 1.0;
    // The small surplus carries the clock past the due time despite float rounding, and moves it
    // forward even for a timer of 0 seconds.
    const double step = static_cast<double>(*next) + 1e-4;
    Engine::Loop::Tick(step);
    elapsed += step;
  }
  return elapsed;
}

void HeadlessMatchScreen::OpenGameForm() {
  if (options_.autoPlay) game_.IsOpenAuto = true;
  // Deferred by a timer, so GameBegin returns before the first roll starts.
  Later(0.0f, [this] { game_.StartRoll(); });
}

void HeadlessMatchScreen::OnGameState(GameState state) {
  switch (state) {
    case GameState::StartRoll: {
      // Still set if the roll scheduled by an earlier StartRoll has not run yet.
      if (rollPending_) ++counts_.overlappingRolls;
      rollPending_ = true;
      const bool computer = game_.CurRollTeam != game_.PlayerSelectTeam;
      const bool delayed = computer && (game_.CurGameMode == GameMode::Online || game_.CurGameMode == GameMode::Quick);
      const float delay = GameManager::LudoRollTime + (delayed ? Engine::Random::Range(0.0f, GameManager::AiRollTime) : 0.0f);
      Later(delay, [this] { Roll(false); });
      break;
    }
    case GameState::DoubleDice:
      game_.IsOpenDoubleDice = true;
      ++counts_.doubleDice;
      break;
    case GameState::QuitGame:
      game_.CloseGame();
      CancelTimers();
      break;
    default: break;
  }
}

void HeadlessMatchScreen::Roll(bool lucky) {
  // Cleared before RollLudo, which may lead to the next StartRoll within the same call.
  rollPending_ = false;
  if (!game_.IsMatchOpen()) return;
  game_.CanRoll = false;
  ++counts_.rolls;
  if (game_.CurRollTeam == game_.PlayerSelectTeam)
    ++game_.playerGuideRollTime;
  else
    ++game_.aiGuideRollTime;
  // A lucky roll fixes the first die at 6; passing the flag on keeps that six out of the streak.
  const int die1 = lucky ? 6 : game_.GetRollNum();
  const int die2 = game_.IsOpenDoubleDice ? game_.GetRollNum() : 0;
  game_.RollLudo(die1, die2, lucky);
}

void HeadlessMatchScreen::OnNotice(MatchNotice notice, const ShowEmojiData& /*emoji*/) {
  switch (notice) {
    case MatchNotice::GetBet:
      ++counts_.getBet;
      Later(game_.CurBetMoney > 0 ? options_.payoutTime : 0.0f, [this] { game_.ShowResultForm(); });
      break;
    case MatchNotice::ForceShowEmoji: ++counts_.thirdSixes; break;
    case MatchNotice::UseLuckyDice: Later(GameManager::LudoRollTime, [this] { Roll(true); }); break;
    default: break;
  }
}

void HeadlessMatchScreen::WalkChess(GameManager& game, int chess, const std::vector<int>& path) {
  ++counts_.moves;
  // The engine must hear of every square before the end of the walk, since it judges finishing by
  // the step count reached.
  for (int square : path) game.OnChessStepped(chess, square);
  AfterWalk(chess);
  game.OnChessWalkDone(chess);
}

void HeadlessMatchScreen::ReturnChess(GameManager& game, int chess, const std::vector<int>& squares, bool /*toBase*/) {
  ++counts_.captures;
  // An empty path is reported as square -1.
  OnCaptured(chess, squares.empty() ? -1 : squares.front());
  game.OnChessReturned(chess);
}

void HeadlessMatchScreen::OfferShield(int /*victim*/, std::function<void(bool used)> answer) {
  ++counts_.shieldOffers;
  // The choice is drawn now, but the answer arrives only after the dialog time.
  const bool used = Engine::Random::value() < options_.shieldChance;
  if (used) ++counts_.shieldsUsed;
  Later(options_.dialogTime, [answer, used] { answer(used); });
}

void HeadlessMatchScreen::OpenBoxDialog(std::function<void()> onClose) { Later(options_.dialogTime, std::move(onClose)); }

void HeadlessMatchScreen::ShowCollectBoxEffect(ChessTeam /*team*/, std::function<void()> done) {
  Later(options_.dialogTime, std::move(done));
}

void HeadlessMatchScreen::OpenResultForm(int /*ranking*/, int /*kills*/, int /*redPackets*/, const std::string& /*result*/) {
  ++counts_.results;
}

}  // namespace QZ::Main
