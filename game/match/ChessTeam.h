#pragma once

#include <cstdint>

namespace QZ::Main {

// The four sides in turn order; Last ends the list.
enum class ChessTeam : int32_t { Blue = 0, Red = 1, Green = 2, Yellow = 3, Last = 4 };

}  // namespace QZ::Main
