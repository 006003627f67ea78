#include "art_gen/SlotDigitAtlas.h"

#include <array>

#include "art_gen/Palette.h"
#include "art_gen/Shapes.h"

namespace ArtGen {

namespace {

// The strip fills a 1024 page but for the border; a reel window (116 x 160
// on the canvas) shows one cell, squeezed across and stretched along, so the
// digits are drawn in window units and mapped onto the strip.
constexpr int kStripSize = 1020;
constexpr float kCell = kStripSize / 10.0f;
constexpr float kWindowWidth = 116.0f;
constexpr float kWindowHeight = 160.0f;

// Seven segments a to g (top, top right, bottom right, bottom, bottom left,
// top left, middle) lit for each digit.
constexpr std::array<unsigned, 10> kSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// The digit in window units (0..116 across, 0..160 down).
Distance Digit(int digit) {
  const float left = 33, right = 83, y0 = 30, y2 = 130, y1 = 80, w = 6;
  const Vec2 ends[7][2] = {{{left, y0}, {right, y0}},  {{right, y0}, {right, y1}}, {{right, y1}, {right, y2}},
                           {{left, y2}, {right, y2}},  {{left, y1}, {left, y2}},   {{left, y0}, {left, y1}},
                           {{left, y1}, {right, y1}}};
  Distance shape = Circle({-100, -100}, 1);
  for (int s = 0; s < 7; ++s) {
    if ((kSegments[static_cast<size_t>(digit)] >> s & 1u) != 0) shape = Union(shape, Segment(ends[s][0], ends[s][1], w));
  }
  return shape;
}

void DrawStrip(Canvas& c) {
  c.Fill(RoundedBox({kStripSize / 2.0f, kStripSize / 2.0f}, {kStripSize / 2.0f, kStripSize / 2.0f}, 0), Hex(0xFFF8E1));
  const int order[10] = {9, 0, 1, 2, 3, 4, 5, 6, 7, 8};  // top to bottom
  for (int cell = 0; cell < 10; ++cell) {
    const Distance digit = Digit(order[cell]);
    const float top = kCell * static_cast<float>(cell);
    c.Fill([=](Vec2 p) { return digit({p.x * kWindowWidth / kStripSize, (p.y - top) * kWindowHeight / kCell}); },
           Hex(0xC62828));
  }
}

}  // namespace

AtlasArt SlotDigitAtlas() {
  AtlasArt atlas{"UI/Lobby/Atlas/Lobby_SlotDigitAtlas", 100, {}};
  atlas.sprites.push_back({"DigitStrip", kStripSize, kStripSize, DrawStrip});
  return atlas;
}

}  // namespace ArtGen
