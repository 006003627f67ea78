#pragma once

#include <vector>

#include "game/startup/tables/QZTableRow.h"

namespace QZ::Main {

// Emoji reactions of computer players to a match event: per choice the
// chance and the emoji, for the acting player and for the others' answers.
// Chances may add up to less than 1: the rest of the time nothing shows.
class QZEmojiInfo final : public QZTableRow<QZEmojiInfo> {
 public:
  int EventType = 0;  // an EmojiEventType
  bool IsEnemyResponse = false;
  std::vector<float> ShowProb;
  std::vector<int> ShowType;  // EmojiType of the choice at the same position
  std::vector<float> EnemyShowProb;
  std::vector<int> EnemyShowType;

  static constexpr auto Columns() {
    return TableColumns(Skipped(), Column("EventType", &QZEmojiInfo::EventType),
                        Column("IsEnemyResponse", &QZEmojiInfo::IsEnemyResponse),
                        Column("ShowProb", &QZEmojiInfo::ShowProb), Column("ShowType", &QZEmojiInfo::ShowType),
                        Column("EnemyShowProb", &QZEmojiInfo::EnemyShowProb),
                        Column("EnemyShowType", &QZEmojiInfo::EnemyShowType));
  }

  void Validate() const {
    if (ShowType.size() != ShowProb.size() || EnemyShowType.size() != EnemyShowProb.size()) {
      throw TableFormatError("ShowType and EnemyShowType need one emoji per chance of ShowProb and EnemyShowProb");
    }
  }

  // The emoji drawn by r (TableDraw) for the acting player or an answering
  // one; 0 when r finds no choice.
  int DrawEmoji(bool enemyResponse, float r) const;
};

}  // namespace QZ::Main
