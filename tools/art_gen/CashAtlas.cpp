/*
 * Describes two sprite atlases as data and holds the painting code for their pictures. CashAtlases
 * pairs names, sizes and borders with draw callbacks; painting happens later, when WriteAtlasArt
 * calls them with a canvas of the listed size. Coordinates are fixed pixels, so a listed size and
 * the numbers in its draw code must change together. Later fills cover earlier ones, which is how
 * rims, faces and highlights stack.
 */
#include "art_gen/CashAtlas.h"

#include <cmath>
#include <string>

#include "art_gen/Palette.h"
#include "art_gen/Shapes.h"

namespace ArtGen {

namespace {

constexpr float kPi = 3.14159265f;

// A wedge of the wheel from angle a0 to a1 (radians, 0 = up, clockwise).
Distance Wedge(Vec2 centre, float radius, float a0, float a1) {
  // The polygon is the centre plus nine points that approximate the arc. As y grows downwards,
  // subtracting the cosine makes angle 0 point up. For an eighth of a turn the points lie 5.625
  // degrees apart.
  std::vector<Vec2> points{centre};
  for (int i = 0; i <= 8; ++i) {
    const float a = a0 + (a1 - a0) * static_cast<float>(i) / 8.0f;
    points.push_back({centre.x + radius * std::sin(a), centre.y - radius * std::cos(a)});
  }
  return Polygon(points);
}

void DrawWheel(Canvas& c) {
  const Vec2 centre{128, 128};
  c.Fill(Circle(centre, 126), Hex(0x8A5A2B));
  c.Fill(Circle(centre, 118), Hex(0xFFD54A));
  for (int s = 0; s < 8; ++s) {
    const float a0 = static_cast<float>(s) * kPi / 4.0f;
    c.Fill(Wedge(centre, 112, a0, a0 + kPi / 4.0f), s % 2 == 0 ? Hex(0xE53935) : Hex(0xFFF3D6));
  }
  for (int s = 0; s < 8; ++s) {
    // The extra pi/8 puts each dot in the middle of its slice. For slice 0 that is about (158.6,
    // 54.1). The dot takes the opposite tone of the two-colour pattern, so it stands out from the
    // slice below it.
    const float a = static_cast<float>(s) * kPi / 4.0f + kPi / 8.0f;
    c.Fill(Circle({centre.x + 80 * std::sin(a), centre.y - 80 * std::cos(a)}, 12), s % 2 == 0 ? Hex(0xFFD54A) : Hex(0xE53935));
  }
  c.Fill(Circle(centre, 22), Hex(0x8A5A2B));
  c.Fill(Circle(centre, 16), Hex(0xFFD54A));
}

void DrawChip(Canvas& c) {
  c.Fill(Circle({32, 32}, 30), Hex(0xB8860B));
  c.Fill(Circle({32, 32}, 25), Hex(0xFFC107));
  c.Fill(Outline(Circle({32, 32}, 18), 2.5f), Hex(0xB8860B));
  c.Fill(RoundedBox({32, 32}, {6, 10}, 2), Hex(0xB8860B));
}

void DrawLight(Canvas& c) {
  // Twelve rays start 30 degrees apart. Each is 0.24 radians wide, about 13.8 degrees, so gaps
  // wider than the rays stay transparent. The disc painted afterwards covers the point where they
  // all meet.
  for (int r = 0; r < 12; ++r) {
    const float a = static_cast<float>(r) * kPi / 6.0f;
    c.Fill(Wedge({128, 128}, 126, a - 0.12f, a + 0.12f), Hex(0xFFF59D, 0.55f));
  }
  c.Fill(Circle({128, 128}, 60), Hex(0xFFF9C4, 0.6f));
}

void DrawCard(Canvas& c, Color body, Color edge) {
  c.Fill(RoundedBox({32, 32}, {31, 31}, 14), edge);
  // The body reaches 27 pixels from the centre and the edge 31, which leaves a 4-pixel frame.
  c.Fill(RoundedBox({32, 32}, {27, 27}, 11), body);
}

void DrawTick(Canvas& c) {
  c.Fill(Circle({32, 32}, 30), Hex(0x43A047));
  // Both strokes share the point (28, 43), and the union paints them as one shape with a closed
  // corner.
  c.Fill(Union(Segment({18, 33}, {28, 43}, 4), Segment({28, 43}, {47, 22}, 4)), kWhite);
}

void DrawBubble(Canvas& c) {
  c.Fill(Circle({64, 64}, 62), Hex(0xB3E5FC, 0.55f));
  c.Fill(Outline(Circle({64, 64}, 60), 2.5f), Hex(0xFFFFFF, 0.9f));
  c.Fill(RoundedBox({64, 68}, {26, 34}, 6), Hex(0xD7261E));
  c.Fill(Ellipse({64, 40}, {26, 12}), Hex(0xB51D17));
  c.Fill(Circle({64, 56}, 9), Hex(0xFFD54A));
  c.Fill(Ellipse({40, 34}, {10, 6}), Hex(0xFFFFFF, 0.7f));
}

void DrawFinger(Canvas& c) {
  c.Fill(RoundedBox({30, 40}, {16, 20}, 8), Hex(0xFFE0B2));
  c.Fill(RoundedBox({30, 16}, {6, 14}, 6), Hex(0xFFE0B2));
  // The outline is taken from the union, so no line crosses the area where the two boxes overlap,
  // between y = 20 and y = 30.
  c.Fill(Outline(Union(RoundedBox({30, 40}, {16, 20}, 8), RoundedBox({30, 16}, {6, 14}, 6)), 1.5f), kInk);
}

}  // namespace

std::vector<AtlasArt> CashAtlases() {
  AtlasArt cash{"UI/Cash/Atlas/Cash_CashAtlas", 100, {}};
  cash.sprites.push_back({"Wheel", 256, 256, DrawWheel});
  cash.sprites.push_back({"WheelPointer", 48, 64, [](Canvas& c) {
                            c.Fill(Polygon({{4, 4}, {44, 4}, {24, 60}}), Hex(0x8A5A2B));
                            c.Fill(Polygon({{10, 8}, {38, 8}, {24, 50}}), Hex(0xFFD54A));
                          }});
  cash.sprites.push_back({"Chip", 64, 64, DrawChip});
  cash.sprites.push_back({"Light", 256, 256, DrawLight});
  cash.sprites.push_back({"Finger", 60, 64, DrawFinger});
  cash.sprites.push_back({"Tick", 64, 64, DrawTick});
  // The 0 keeps the atlas's pixels per unit and is needed to reach the border field. Borders of 24
  // hold the rounded corners of radius 14 and leave 64 - 48 = 16 pixels in the middle to stretch.
  cash.sprites.push_back({"Card", 64, 64, [](Canvas& c) { DrawCard(c, Hex(0xFFF3D6), Hex(0xE0A050)); }, 0,
                          {24, 24, 24, 24}});
  cash.sprites.push_back({"CardSelect", 64, 64,
                          [](Canvas& c) { c.Fill(Outline(RoundedBox({32, 32}, {29, 29}, 13), 3), Hex(0xFF6F00)); },
                          0, {24, 24, 24, 24}});
  cash.sprites.push_back({"InputBg", 64, 64, [](Canvas& c) { DrawCard(c, kWhite, Hex(0xBDBDBD)); }, 0,
                          {24, 24, 24, 24}});
  // Only left and right have a border, so the bar stretches in width while its 16-pixel ends keep
  // their shape.
  cash.sprites.push_back({"BarBg", 64, 32, [](Canvas& c) { c.Fill(RoundedBox({32, 16}, {31, 15}, 14), Hex(0x6D4C41)); },
                          0, {16, 0, 16, 0}});
  cash.sprites.push_back({"BarFill", 64, 32,
                          [](Canvas& c) { c.Fill(RoundedBox({32, 16}, {31, 13}, 12), Hex(0xFFC107)); }, 0,
                          {16, 0, 16, 0}});

  AtlasArt lobby{"UI/Lobby/Atlas/Lobby_RewardAtlas", 100, {}};
  lobby.sprites.push_back({"Bubble", 128, 128, DrawBubble});
  lobby.sprites.push_back({"DayCell", 64, 64, [](Canvas& c) { DrawCard(c, Hex(0xFFF3D6), Hex(0xE0A050)); }, 0,
                           {24, 24, 24, 24}});
  lobby.sprites.push_back({"DaySelect", 64, 64,
                           [](Canvas& c) { c.Fill(Outline(RoundedBox({32, 32}, {29, 29}, 13), 4), Hex(0x43A047)); },
                           0, {24, 24, 24, 24}});
  lobby.sprites.push_back({"DayTick", 64, 64, DrawTick});
  return {cash, lobby};
}

}  // namespace ArtGen
