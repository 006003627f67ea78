/*
 * Paints each picture as layers of flat shapes, where a later Fill covers an earlier one.
 * LobbyAtlas only pairs a name and a pixel size with a drawing function; nothing is painted until
 * that function is called with a Canvas. Coordinates are absolute pixels within the listed size,
 * so a drawing and its entry have to change together.
 */
#include "art_gen/LobbyAtlas.h"

#include <cmath>
#include <numbers>
#include <string>

#include "art_gen/Palette.h"

namespace ArtGen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Color kGold = Hex(0xF2B705);
const Color kDeepGold = Hex(0xB87A00);
const Color kWheelRed = Hex(0xD8262E);
const Color kWheelCream = Hex(0xFFF3D6);
const Color kWood = Hex(0x9C5B25);

// Eight sectors, the first centred straight up and the rest following
// anticlockwise, alternating red and cream inside a gold rim.
void DrawWheelDisc(Canvas& c) {
  const Vec2 centre{256, 256};
  c.Fill(Circle(centre, 254), kDeepGold);
  c.Fill(Circle(centre, 244), kGold);
  const Distance face = Circle(centre, 230);
  c.Fill(face, [centre](Vec2 p) {
    // Angle from straight up, anticlockwise on screen (y grows downwards).
    const float angle = std::atan2(-(p.x - centre.x), -(p.y - centre.y));
    // Half a sector is added so that sector 0 spans -22.5 to 22.5 degrees around straight up. An
    // angle of 30 degrees gives floor(52.5 / 45) = 1.
    const float sector = std::floor((angle + kPi / 8) / (kPi / 4));
    // atan2 runs from -pi to pi, so sector runs from -4 to 4, and % keeps the sign in C++. Adding
    // 8 folds -4 and 4 onto index 4, which joins the two halves of the bottom sector.
    const int index = (static_cast<int>(sector) % 8 + 8) % 8;
    return index % 2 == 0 ? kWheelRed : kWheelCream;
  });
  for (int i = 0; i < 8; ++i) {
    // The dividers sit half a sector off the centres, at 22.5, 67.5 degrees and so on, with the
    // same negated sine and cosine as the angle above, so they cover the colour joins.
    const float a = kPi / 8 + i * kPi / 4;
    c.Fill(Segment(centre, {centre.x - 230 * std::sin(a), centre.y - 230 * std::cos(a)}, 3), kDeepGold);
  }
  c.Fill(Circle(centre, 40), kDeepGold);
  c.Fill(Circle(centre, 32), kGold);
}

// The rim's bulbs; the two frames light alternate bulbs.
void DrawWheelLights(Canvas& c, int frame) {
  const Vec2 centre{300, 300};
  c.Fill(Outline(Circle(centre, 282), 16), kWood);
  for (int i = 0; i < 24; ++i) {
    const float a = i * kPi / 12;
    const Vec2 at{centre.x + 282 * std::sin(a), centre.y + 282 * std::cos(a)};
    // 24 is an even count, so the alternation also holds between bulb 23 and bulb 0.
    const bool lit = (i + frame) % 2 == 0;
    c.Fill(Circle(at, 10), lit ? Hex(0xFFF59D) : Hex(0xC9A227));
  }
}

void DrawPointer(Canvas& c) {
  c.Fill(Polygon({{8, 20}, {88, 20}, {48, 124}}), Hex(0x8E1B1B));
  c.Fill(Polygon({{16, 26}, {80, 26}, {48, 112}}), kWheelRed);
  c.Fill(Circle({48, 30}, 20), kGold);
}

void DrawGlow(Canvas& c) {
  const Vec2 centre{64, 64};
  c.Fill(Circle(centre, 62), [centre](Vec2 p) {
    const float d = std::hypot(p.x - centre.x, p.y - centre.y) / 62.0f;
    // d is 0 at the centre and 1 at radius 62; the max keeps alpha from going negative on edge
    // pixels just outside it.
    return WithAlpha(Hex(0xFFF176), std::max(0.0f, 1.0f - d));
  });
}

void DrawHammer(Canvas& c) {
  c.Fill(Segment({40, 112}, {84, 40}, 7), kWood);
  c.Fill(RoundedBox({84, 36}, {34, 18}, 6), Hex(0x9E9E9E));
  c.Fill(RoundedBox({84, 32}, {30, 10}, 4), Hex(0xCFD8DC));
}

// A wooden chest with gold bands; open, its lid stands up and gold shows.
void DrawBox(Canvas& c, bool open) {
  const Color band = kGold;
  c.Fill(RoundedBox({128, 160}, {110, 56}, 12), Darker(kWood, 0.3f));
  c.Fill(RoundedBox({128, 160}, {102, 48}, 8), kWood);
  c.Fill(RoundedBox({128, 160}, {12, 50}, 3), band);
  if (open) {
    c.Fill(Ellipse({128, 108}, {96, 20}), Hex(0xFFD54F));
    c.Fill(RoundedBox({128, 40}, {104, 30}, 10), Darker(kWood, 0.2f));
    c.Fill(Star({128, 84}, 22, 9, 5), Hex(0xFFF8E1));
  } else {
    // The closed lid reaches down to y = 120 while the body starts at 104, so the two overlap and
    // no gap shows.
    c.Fill(RoundedBox({128, 88}, {110, 32}, 14), Darker(kWood, 0.3f));
    c.Fill(RoundedBox({128, 88}, {102, 26}, 10), Lighter(kWood, 0.1f));
    c.Fill(RoundedBox({128, 104}, {16, 16}, 4), band);
  }
}

// A film camera on a rounded yellow tag: the mark of a button that plays an advert.
void DrawAdMark(Canvas& c) {
  c.Fill(RoundedBox({40, 32}, {38, 30}, 10), Hex(0xFFC107));
  c.Fill(RoundedBox({33, 32}, {18, 13}, 4), kWhite);
  c.Fill(Polygon({{52, 32}, {68, 20}, {68, 44}}), kWhite);
}

}  // namespace

AtlasArt LobbyAtlas() {
  AtlasArt atlas{"UI/Lobby/Atlas/Lobby_LobbyAtlas", 100, {}};
  atlas.sprites.push_back({"WheelDisc", 512, 512, DrawWheelDisc});
  for (int frame = 0; frame < 2; ++frame)
    atlas.sprites.push_back(
        {"WheelLights_" + std::to_string(frame), 600, 600, [frame](Canvas& c) { DrawWheelLights(c, frame); }});
  atlas.sprites.push_back({"Pointer", 96, 128, DrawPointer});
  atlas.sprites.push_back({"PointerGlow", 128, 128, DrawGlow});
  atlas.sprites.push_back({"Hammer", 128, 128, DrawHammer});
  atlas.sprites.push_back({"AdMark", 80, 64, DrawAdMark});
  atlas.sprites.push_back({"Box_Closed", 256, 220, [](Canvas& c) { DrawBox(c, false); }});
  atlas.sprites.push_back({"Box_Open", 256, 220, [](Canvas& c) { DrawBox(c, true); }});
  return atlas;
}

}  // namespace ArtGen
