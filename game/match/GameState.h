#pragma once

#include <cstdint>

namespace QZ::Main {

// What the match-state event tells its listeners.
enum class GameState : int32_t { StartGame = 0, StartRoll = 1, QuitGame = 2, CanResult = 3, CancelTimer = 4, DoubleDice = 5 };

// Bet tiers of the setup screen and the match-progress store.
enum class BetType : int32_t { Low = 0, Middle = 1, High = 2 };

}  // namespace QZ::Main
