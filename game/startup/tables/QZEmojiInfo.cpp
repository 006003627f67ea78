/*
 * Draws the emoji of a computer player's reaction from one of the row's two chance lists.
 */
#include "game/startup/tables/QZEmojiInfo.h"

#include "game/startup/tables/TableDraw.h"

namespace QZ::Main {

int QZEmojiInfo::DrawEmoji(bool enemyResponse, float r) const {
  const int index = TableDraw::Pick(enemyResponse ? EnemyShowProb : ShowProb, r);
  if (index < 0) return 0;
  // Uses the type list paired with the drawn chances; Validate requires equal lengths, keeping the
  // index in range.
  return (enemyResponse ? EnemyShowType : ShowType)[static_cast<size_t>(index)];
}

}  // namespace QZ::Main
