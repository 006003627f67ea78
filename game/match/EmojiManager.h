#pragma once

#include <optional>
#include <vector>

#include "engine/timer/Timer.h"
#include "game/match/EmojiTypes.h"
#include "game/match/MatchReaders.h"
#include "runtime/core/QZInstance.h"

namespace QZ::Main {

// Emoji reactions of the computer sides to match events, drawn from the
// EmojiInfo rows and shown after a short random delay.
class EmojiManager : public QZ::QZInstance<EmojiManager> {
 public:
  static constexpr float EmojiShowTime = 3.0f;
  static constexpr float EmojiSendMinTime = 0.5f;
  static constexpr float EmojiSendMaxTime = 2.0f;

  std::vector<MatchReaders::EmojiRow> EmojiInfos;

  const MatchReaders::EmojiRow* GetEmojiInfoByEventType(EmojiEventType type) const;
  void OnEmojiEventHappen(EmojiEventType type, ChessTeam me, const std::vector<ChessTeam>& others);
  float GetSendDelayTime() const;
  // Reactions still waiting belong to the match that is closing.
  void CancelReactions();
  std::optional<float> NextTimerDue() const;

 protected:
  EmojiManager() = default;
  void InitData() override;

 private:
  void React(ChessTeam team, EmojiType emoji);

  std::vector<Engine::Timer> reactions_;
};

}  // namespace QZ::Main
