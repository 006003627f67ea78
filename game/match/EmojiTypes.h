/*
 * Numbers the emojis and match events and pairs an emoji with the side that shows it.
 */
#pragma once

#include <cstdint>

#include "game/match/ChessTeam.h"

namespace QZ::Main {

enum class EmojiType : int32_t { DaXiao = 1, GuiLian = 2, XuanYun = 3, FeiWen = 4, DaKu = 5, FenNu = 6 };

// These values are compared with EventType in the table rows, so renumbering one breaks its
// lookup.
enum class EmojiEventType : int32_t { Get6 = 1, ChessFinish = 2, TeamFinish = 3, KillChess = 4, Double6 = 5 };

// A bubble over a side's seat.
struct ShowEmojiData {
  static ShowEmojiData Create(ChessTeam team, EmojiType type) { return ShowEmojiData{team, type}; }
  ChessTeam chessTeam = ChessTeam::Blue;
  EmojiType emojiType = EmojiType::DaXiao;
};

}  // namespace QZ::Main
