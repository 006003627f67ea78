#pragma once

#include <array>

#include "art_gen/Canvas.h"

namespace ArtGen {

// The four teams in their fixed order, with the colour of each.
struct Team {
  const char* name;
  Color color;
};

inline std::array<Team, 4> Teams() {
  return {{{"Blue", Hex(0x336BB5)}, {"Red", Hex(0xE73010)}, {"Green", Hex(0x36A80B)}, {"Yellow", Hex(0xE59A00)}}};
}

inline Color Darker(Color c, float amount) { return Mix(c, Hex(0x000000, c.a), amount); }
inline Color Lighter(Color c, float amount) { return Mix(c, Hex(0xFFFFFF, c.a), amount); }

inline const Color kWhite = Hex(0xFFFFFF);
inline const Color kInk = Hex(0x2E2E2E);  // dark outlines

}  // namespace ArtGen
