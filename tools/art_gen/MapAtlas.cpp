/*
 * Paints the board's sprites and lists them by name. Many pictures fill one Distance as the rim
 * and the same shape at another size, made by Grow, as the body, so both keep the same outline.
 * Team-coloured drawings take the colour as a parameter, and MapAtlas binds it once for each entry
 * of Teams(). Coordinates are pixels in the square size passed to add.
 */
#include "art_gen/MapAtlas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art_gen/Palette.h"

namespace ArtGen {

namespace {

// A board square: a rounded square leaving a thin gap to its neighbours.
Distance CellShape() { return RoundedBox({40, 40}, {38, 38}, 9); }

void DrawCell(Canvas& c, Color fill, Color border) {
  c.Fill(CellShape(), border);
  // Shrinking the same shape by 3 leaves a border 3 pixels wide that follows the rounded corners.
  c.Fill(Grow(CellShape(), -3), fill);
}

void DrawDestination(Canvas& c, Color team) {
  DrawCell(c, team, Darker(team, 0.25f));
  const Distance crown = Polygon({{20, 56}, {18, 30}, {30, 42}, {40, 24}, {50, 42}, {62, 30}, {60, 56}});
  const Distance tips = Union(Circle({18, 29}, 4), Union(Circle({40, 23}, 4), Circle({62, 29}, 4)));
  c.Fill(Union(Grow(crown, 1), tips), kWhite);
  c.Fill(RoundedBox({40, 50}, {14, 2}, 1), WithAlpha(team, 0.8f));
}

void DrawBase(Canvas& c, Color team) {
  const Distance outer = RoundedBox({120, 120}, {116, 116}, 26);
  c.Fill(outer, Darker(team, 0.2f));
  c.Fill(Grow(outer, -4), team);
  const Distance inner = RoundedBox({120, 120}, {84, 84}, 18);
  // The rim is the grown copy, so it lies outside and the light square keeps its full 168 x 168
  // pixels.
  c.Fill(Grow(inner, 3), Darker(team, 0.25f));
  c.Fill(inner, Lighter(team, 0.9f));
}

void DrawStartPoint(Canvas& c, Color team) {
  c.Fill(Circle({32, 32}, 29), Darker(team, 0.25f));
  c.Fill(Circle({32, 32}, 26), team);
  c.Fill(Outline(Circle({32, 32}, 19), 2.5f), kWhite);
}

Distance StarShape() { return Star({28, 29.5f}, 25, 10.5f, 5); }

void DrawStar(Canvas& c) {
  c.Fill(Grow(StarShape(), 2.5f), kInk);
  c.Fill(StarShape(), kWhite);
}

void DrawArrow(Canvas& c) {
  c.Fill(Grow(Polygon({{32, 8}, {56, 32}, {41, 32}, {41, 56}, {23, 56}, {23, 32}, {8, 32}}), 1.5f), kWhite);
}

void DrawKillPath(Canvas& c) {
  const Color red = Hex(0xE03030);
  c.Fill(Union(Segment({9, 27}, {20, 14}, 4), Segment({20, 14}, {31, 27}, 4)), red);
}

// White in the middle, fading to nothing at the square's edge.
void DrawWalkPath(Canvas& c) {
  const Distance square = RoundedBox({40, 40}, {39, 39}, 14);
  c.Fill(square, [square](Vec2 p) {
    // A distance is negative inside, so negating it gives the depth from the edge, which is scaled
    // to reach 1 at 22 pixels in.
    const float depth = std::clamp(-square(p) / 22.0f, 0.0f, 1.0f);
    // Smoothstep flattens the fade at both ends: 11 pixels in, depth is 0.5 and alpha is 0.9 * 0.5
    // = 0.45.
    return WithAlpha(kWhite, 0.9f * depth * depth * (3.0f - 2.0f * depth));
  });
}

// Diagonal red and white bands, one pixel of blend at each band edge.
void DrawBarrier(Canvas& c) {
  const Color red = Hex(0xD42020);
  const Distance block = RoundedBox({36, 36}, {33, 33}, 8);
  c.Fill(Grow(block, 2), kInk);
  c.Fill(block, [red](Vec2 p) {
    const float period = 16.0f;
    // Dividing by the square root of 2 turns x + y into pixels along the diagonal, so period is a
    // true width.
    const float along = (p.x + p.y) / std::sqrt(2.0f);
    const float local = std::fmod(along, period);
    // Each 16-pixel period is red from 4 to 12 and white elsewhere: local 8 gives -4, local 0
    // gives 4. The clamp below blends from -0.5 to 0.5.
    const float band = std::abs(local - period / 2) - period / 4;  // negative in the red band
    return Mix(kWhite, red, std::clamp(0.5f - band, 0.0f, 1.0f));
  });
}

void DrawHongBao(Canvas& c) {
  const Distance envelope = RoundedBox({28, 29}, {18, 24}, 5);
  c.Fill(Grow(envelope, 1.5f), Hex(0x7A1010));
  c.Fill(envelope, Hex(0xD42A2A));
  // The flap is the part of a large circle centred above the picture that falls inside the
  // envelope, so it follows the rounded top corners.
  c.Fill(Intersect(envelope, Circle({28, -4}, 25)), Hex(0xB01C1C));
  c.Fill(Circle({28, 24}, 8), Hex(0xA87A10));
  c.Fill(Circle({28, 24}, 6.5f), Hex(0xF4C430));
}

void DrawBox(Canvas& c) {
  const Color wood = Hex(0x8B5A2B), lid = Hex(0xA66A34), gold = Hex(0xF0BE2C);
  const Distance body = RoundedBox({28, 37}, {23, 13}, 4);
  const Distance top = RoundedBox({28, 19}, {23, 8}, 7);
  c.Fill(Grow(Union(body, top), 2), Hex(0x3E2410));
  c.Fill(body, wood);
  c.Fill(top, lid);
  for (float x : {14.0f, 42.0f}) c.Fill(Intersect(Union(body, top), RoundedBox({x, 28}, {3, 30}, 0)), gold);
  c.Fill(RoundedBox({28, 28}, {5, 6}, 2), Hex(0x8A6510));
  c.Fill(RoundedBox({28, 28}, {3.5f, 4.5f}, 1.5f), gold);
}

// 15 x 15 cells of 40 px: a light board with a thin dark frame. It carries no
// team colours, since it stays upright while the squares turn with the
// player's team.
void DrawBackground(Canvas& c) {
  const Distance board = RoundedBox({300, 300}, {298, 298}, 18);
  c.Fill(board, Hex(0x3A3A3A));
  c.Fill(Grow(board, -5), Hex(0xF4EFE6));
}

void DrawSpark(Canvas& c) {
  c.Fill(Circle({16, 16}, 16), [](Vec2 p) {
    const float t = std::clamp(1.0f - std::hypot(p.x - 16, p.y - 16) / 16.0f, 0.0f, 1.0f);
    return WithAlpha(kWhite, t * t);
  });
}

}  // namespace

AtlasArt MapAtlas() {
  AtlasArt atlas{"Entity/Atlas/MapAtlas", 100, {}};
  // Each sprite is square, and ppu stays 0 unless given. Background has 600 / 15 = 40 pixels to a
  // cell where a cell sprite has 80, and it passes a value of its own.
  auto add = [&atlas](std::string name, int size, std::function<void(Canvas&)> draw, float ppu = 0) {
    atlas.sprites.push_back({std::move(name), size, size, std::move(draw), ppu});
  };
  add("WhiteCell", 80, [](Canvas& c) { DrawCell(c, kWhite, Hex(0xB0B0B0)); });
  for (const Team& team : Teams()) {
    const std::string name = team.name;
    // The lambdas copy the colour because Teams() returns a temporary array that is gone when they
    // run.
    const Color color = team.color;
    add(name + "Cell", 80, [color](Canvas& c) { DrawCell(c, color, Darker(color, 0.25f)); });
    add(name + "Destination", 80, [color](Canvas& c) { DrawDestination(c, color); });
    add(name + "Base", 240, [color](Canvas& c) { DrawBase(c, color); }, 50);
    add(name + "StartPoint", 64, [color](Canvas& c) { DrawStartPoint(c, color); });
  }
  add("Star", 56, DrawStar);
  add("NormalStar", 56, [](Canvas& c) { c.Fill(StarShape(), Hex(0x9A9A9A)); });
  add("Arrow", 64, DrawArrow);
  add("KillPathIcon", 40, DrawKillPath);
  add("WalkPath", 80, DrawWalkPath);
  add("Barrier", 72, DrawBarrier);
  add("HongBaoIcon", 56, DrawHongBao);
  add("BoxIcon", 56, DrawBox);
  add("Background", 600, DrawBackground, 50);
  add("Spark", 32, DrawSpark);
  return atlas;
}

}  // namespace ArtGen
