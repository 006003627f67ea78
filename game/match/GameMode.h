/*
 * Names the five match modes, with fixed values from 0 to 4.
 */
#pragma once

#include <cstdint>

namespace QZ::Main {

enum class GameMode : int32_t { Local = 0, Quick = 1, Online = 2, Stage = 3, Collect = 4 };

}  // namespace QZ::Main
