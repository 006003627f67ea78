/*
 * Draws emoji reactions to match events and delays each with its own one-shot timer. An event
 * picks a row, the row's probabilities pick an emoji, and React queues the notice for the host.
 * The human player's side is skipped throughout, and reactions_ holds the timers so that closing a
 * match can cancel them.
 */
#include "game/match/EmojiManager.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "game/match/GameManager.h"

namespace QZ::Main {

void EmojiManager::InitData() { EmojiInfos = GameManager::Instance().Readers().EmojiInfos(); }

// The pointer leads into EmojiInfos and holds only while that vector is unchanged.
const MatchReaders::EmojiRow* EmojiManager::GetEmojiInfoByEventType(EmojiEventType type) const {
  for (const auto& row : EmojiInfos) {
    if (row.EventType == static_cast<int>(type)) return &row;
  }
  return nullptr;
}

float EmojiManager::GetSendDelayTime() const { return Engine::Random::Range(EmojiSendMinTime, EmojiSendMaxTime); }

void EmojiManager::OnEmojiEventHappen(EmojiEventType type, ChessTeam me, const std::vector<ChessTeam>& others) {
  const MatchReaders::EmojiRow* row = GetEmojiInfoByEventType(type);
  if (row == nullptr) return;
  const ChessTeam player = GameManager::Instance().PlayerSelectTeam;
  // The first draw is made whoever `me` is.
  const float r = Engine::Random::value();
  if (me != player) {
    float sum = 0.0f;
    for (size_t k = 0; k < row->ShowProb.size() && k < row->ShowType.size(); ++k) {
      sum += row->ShowProb[k];
      // Probabilities add up until they reach the draw: with 0.3 and 0.2, a draw of 0.4 takes the
      // second emoji and 0.8 takes none.
      if (r <= sum) {
        React(me, static_cast<EmojiType>(row->ShowType[k]));
        break;
      }
    }
  }
  if (!row->IsEnemyResponse) return;
  for (ChessTeam team : others) {
    if (team == player) continue;
    // Each side draws for itself, so several may answer one event differently.
    const float enemyR = Engine::Random::value();
    float sum = 0.0f;
    for (size_t k = 0; k < row->EnemyShowProb.size() && k < row->EnemyShowType.size(); ++k) {
      sum += row->EnemyShowProb[k];
      if (enemyR <= sum) {
        React(team, static_cast<EmojiType>(row->EnemyShowType[k]));
        break;
      }
    }
  }
}

void EmojiManager::React(ChessTeam team, EmojiType emoji) {
  // Finished timers are dropped here, which keeps the list from growing over a match.
  std::erase_if(reactions_, [](const Engine::Timer& timer) { return timer.isDone(); });
  reactions_.push_back(Engine::Timer::Once(GetSendDelayTime(), [team, emoji] {
    GameManager::Instance().Host().OnNotice(MatchNotice::ShowEmoji, ShowEmojiData::Create(team, emoji));
  }));
}

void EmojiManager::CancelReactions() {
  for (Engine::Timer& timer : reactions_) timer.Cancel();
  reactions_.clear();
}

std::optional<float> EmojiManager::NextTimerDue() const {
  std::optional<float> next;
  for (const Engine::Timer& timer : reactions_) {
    if (!timer.isDone()) next = std::min(next.value_or(timer.remaining()), timer.remaining());
  }
  return next;
}

}  // namespace QZ::Main
