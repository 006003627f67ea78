#pragma once

#include <cstdint>

namespace QZ::Main {

// The normal board (15 x 15 cells, 76 squares) and the small one (9 x 9, 40).
enum class MapSize : int32_t { Normal = 0, Min = 1 };

}  // namespace QZ::Main
