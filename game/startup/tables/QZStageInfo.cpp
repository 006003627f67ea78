/*
 * Rejects a stage row whose list lengths do not fit its player and piece counts.
 */
#include "game/startup/tables/QZStageInfo.h"

#include <string>

namespace QZ::Main {

void QZStageInfo::Validate() const {
  // Must come first: a negative count cast to size_t would become huge.
  if (AiNum < 1 || ChessNum < 1) throw TableFormatError("AiNum and ChessNum must be at least 1");
  const auto count = static_cast<size_t>(AiNum);
  if (AiColors.size() != count || AiLevels.size() != count) {
    throw TableFormatError("AiColors and AiLevels need one element per computer player (AiNum " +
                           std::to_string(AiNum) + ")");
  }
  // The added ChessNum is the player's own team: AiNum 3 and ChessNum 4 ask for 16 squares.
  CountryLists::Require(Startpos, count * static_cast<size_t>(ChessNum) + static_cast<size_t>(ChessNum), "Startpos");
  CountryLists::RequireOnePerCountry(Reward, "Reward");
}

}  // namespace QZ::Main
