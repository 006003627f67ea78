// GameManager: construction, wiring, shared helpers and lookups. The other parts live in
// GameManagerSetup/Dice/Turn/Landing/Finish.cpp.

#include "game/match/GameManager.h"

#include <algorithm>

#include "game/match/EmojiManager.h"
#include "game/match/GameManagerDetail.h"
#include "game/match/GameStateChangeEventArgs.h"

namespace QZ::Main {

using detail::Numbered;

namespace {

const char* ModeName(GameMode mode) {
  switch (mode) {
    case GameMode::Local: return "Local";
    case GameMode::Quick: return "Quick";
    case GameMode::Online: return "Online";
    case GameMode::Stage: return "Stage";
    // Collect has no case of its own, so it and a value outside the enum both get this name.
    default: return "Collect";
  }
}

}  // namespace

// Default host and readers are in place from construction, so the methods dereference host_ and
// readers_ without a null check.
GameManager::GameManager() : host_(std::make_shared<MatchHost>()), readers_(std::make_shared<MatchReaders>()) {}

// Loads the two tables from the current readers and drops what an earlier match left in the lists
// and flags.
void GameManager::InitData() {
  AiLevelInfos = readers_->AiLevelInfos();
  RollNumInfos = readers_->RollNumInfos();
  LudoChesses.clear();
  showKillPathMaps.clear();
  showBeKilledChess.clear();
  CanRewardRoll = false;
  WaitForPlayerChess = false;
}

// A null host is replaced by a default MatchHost, which keeps host_ non-null for Host() and each
// direct call.
void GameManager::SetHost(std::shared_ptr<MatchHost> host) { host_ = host ? std::move(host) : std::make_shared<MatchHost>(); }

void GameManager::SetReaders(std::shared_ptr<MatchReaders> readers) {
  readers_ = readers ? std::move(readers) : std::make_shared<MatchReaders>();
  // The tables are held as members, so new readers need a reload here; otherwise the dice would
  // keep drawing from the previous rows.
  AiLevelInfos = readers_->AiLevelInfos();
  RollNumInfos = readers_->RollNumInfos();
}

// ---------------------------------------------------------------- helpers

bool GameManager::Flag(const std::vector<bool>& flags, int index) {
  // An index below zero or past the end reads as false, so IsHongBaoPoint and IsBoxPoint accept
  // any square number, even before the lists are sized.
  return index >= 0 && index < static_cast<int>(flags.size()) && flags[static_cast<size_t>(index)];
}

void GameManager::FireGameState(GameState state) {
  GameStateChangeEventArgs::FireOnHub(this, state);
  host_->OnGameState(state);
}

void GameManager::Notice(MatchNotice notice, ShowEmojiData emoji) { host_->OnNotice(notice, emoji); }

void GameManager::Emoji(EmojiEventType eventType, ChessTeam me, const std::vector<ChessTeam>& others) {
  EmojiManager::Instance().OnEmojiEventHappen(eventType, me, others);
}

Engine::Timer GameManager::MatchTimer(float seconds, std::function<void()> action) {
  // Finished timers are dropped whenever a new one is added, which keeps the list from growing
  // over a long match.
  std::erase_if(matchTimers_, [](const Engine::Timer& timer) { return timer.isDone(); });
  Engine::Timer timer = Engine::Timer::Once(seconds, std::move(action));
  matchTimers_.push_back(timer);
  return timer;
}

// Takes the smallest remaining time over the match timers and the emoji timer; value_or lets the
// first pending timer seed the minimum. With 1.5 and 0.3 pending and an emoji due in 0.2, the
// result is 0.2.
std::optional<float> GameManager::NextTimerDue() const {
  std::optional<float> next;
  for (const Engine::Timer& timer : matchTimers_) {
    if (!timer.isDone()) next = std::min(next.value_or(timer.remaining()), timer.remaining());
  }
  const std::optional<float> emoji = EmojiManager::Instance().NextTimerDue();
  if (emoji) next = std::min(next.value_or(*emoji), *emoji);
  return next;
}

bool GameManager::BalanceReaches(double share) const {
  const double cost = readers_->BigWithdrawCost();
  return cost > 0.0 && readers_->LocalHongBaoAllNum() >= share * cost;
}

// The strict comparison makes this the opposite of BalanceReaches for the same share and a known
// cost: with cost 100 and share 0.5, a balance of 50 reaches and is not below.
bool GameManager::BalanceBelow(double share) const {
  const double cost = readers_->BigWithdrawCost();
  return cost > 0.0 && readers_->LocalHongBaoAllNum() < share * cost;
}

bool GameManager::AiPlaysCurrentSide() const {
  return !IsPlayerTeam(CurRollTeam) || readers_->IsOpenAiTest() || IsOpenAuto;
}

// ---------------------------------------------------------------- lookups

ChessTeamData* GameManager::GetChessTeamDataByTeam(ChessTeam team) {
  // The pointer refers to an element of ChessTeamDatas, so it must not be kept across a change of
  // that vector. A team that is not in the match gives null, which callers have to check.
  for (ChessTeamData& data : ChessTeamDatas) {
    if (data.chessTeam == team) return &data;
  }
  return nullptr;
}

bool GameManager::IsTeamActive(ChessTeam team) const {
  return std::any_of(ChessTeamDatas.begin(), ChessTeamDatas.end(),
                     [team](const ChessTeamData& data) { return data.chessTeam == team; });
}

Engine::Color GameManager::GetColorByTeam(ChessTeam team) const {
  for (const ChessTeamData& data : ChessTeamDatas) {
    if (data.chessTeam == team) return data.teamColor;
  }
  // A team without a side in this match gets opaque white.
  return Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

// Lists the sides still playing apart from the given one; isAi also leaves out the player's side.
// With Blue as the player and Green finished, Red gets Yellow when isAi is true, and Blue and
// Yellow when it is false.
std::vector<ChessTeam> GameManager::GetOtherTeam(ChessTeam team, bool isAi) const {
  std::vector<ChessTeam> teams;
  for (const ChessTeamData& data : ChessTeamDatas) {
    if (data.chessTeam == team || data.isTeamFinish) continue;
    if (isAi && data.chessTeam == PlayerSelectTeam) continue;
    teams.push_back(data.chessTeam);
  }
  return teams;
}

bool GameManager::IsMapPointEmpty(int squareIndex) const {
  if (IsHongBaoPoint(squareIndex) || IsBoxPoint(squareIndex)) return false;
  return std::none_of(LudoChesses.begin(), LudoChesses.end(),
                      [squareIndex](const MatchChess& chess) { return chess.CurMapPosIndex == squareIndex; });
}

std::string GameManager::GetStatGameModeName() const {
  // These modes report the bare name. Local and Stage add the stage id padded to three digits, so
  // stage 7 gives Stage_007, and no current stage gives a suffix of _000.
  if (CurGameMode == GameMode::Online || CurGameMode == GameMode::Collect || CurGameMode == GameMode::Quick)
    return ModeName(CurGameMode);
  const auto stage = readers_->CurStage();
  return std::string(ModeName(CurGameMode)) + Numbered("_%03d", stage ? stage->Id : 0);
}

}  // namespace QZ::Main
