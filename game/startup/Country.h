#pragma once

#include <cstdint>

namespace QZ::Main {

// The player's country tier. Every country other than India and Indonesia
// is treated as USA. Content tables never store their per-country lists in
// this order: each table's row class says which element belongs to whom.
enum class Country : int32_t { India = 0, Indonesia = 1, USA = 2 };

}  // namespace QZ::Main
