/*
 * Builds the list of in-game sprites and holds the code that paints them. GameAtlas stores
 * callbacks that WriteAtlasArt runs later, each on a fresh canvas of the listed size. The dice
 * pictures share one path: plain faces, roll frames and the lucky face all go through DrawDice,
 * which places pips and turns shapes with the helpers above it. Coordinates are fixed pixels with
 * y down, so sizes in the list must match what the draw code assumes, and the order of the fills
 * decides what lies on top.
 */
#include "art_gen/GameAtlas.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "art_gen/Palette.h"

namespace ArtGen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Color kGold = Hex(0xF2B705);
const Color kDeepGold = Hex(0xB87A00);
const Color kRedPacket = Hex(0xD8262E);

// Pip centres of a face of `value` on a 96 x 96 dice, in thirds of the face.
std::vector<Vec2> Pips(int value) {
  // The three positions are 20 pixels apart and symmetric about the centre at 48, which lets
  // DrawDice scale and turn them about that point.
  const float a = 28, m = 48, b = 68;
  switch (value) {
    case 1: return {{m, m}};
    case 2: return {{a, a}, {b, b}};
    case 3: return {{a, a}, {m, m}, {b, b}};
    case 4: return {{a, a}, {b, a}, {a, b}, {b, b}};
    case 5: return {{a, a}, {b, a}, {m, m}, {a, b}, {b, b}};
    // Six shares this branch with every value outside 1 to 5.
    default: return {{a, a}, {b, a}, {a, m}, {b, m}, {a, b}, {b, b}};
  }
}

// Turns the point `p` about the picture centre by `degrees`.
Distance Turned(Distance shape, float degrees, Vec2 centre) {
  // The sample point is turned backwards instead of the shape forwards, and distances survive
  // because a rotation does not stretch. At 90 degrees the point 10 pixels right of the centre
  // reads the shape 10 pixels above it, so positive angles turn the picture clockwise.
  const float r = degrees * kPi / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  return [=](Vec2 p) {
    const float x = p.x - centre.x, y = p.y - centre.y;
    return shape({centre.x + c * x + s * y, centre.y - s * x + c * y});
  };
}

void DrawDice(Canvas& c, int value, Color body, Color pip, float degrees = 0, float half = 40) {
  const Vec2 centre{48, 48};
  // The corner radius shrinks with the dice: 14 at half size 40, and 10.85 at 31.
  const Distance box = Turned(RoundedBox(centre, {half, half}, 14 * half / 40), degrees, centre);
  c.Fill(Grow(box, 2), Darker(body, 0.45f));
  // The shading uses the canvas position, not the turned one, so the light stays at the top
  // however far the dice is rotated.
  c.Fill(box, [body](Vec2 p) { return Mix(Lighter(body, 0.1f), Darker(body, 0.12f), p.y / 96.0f); });
  const float k = half / 40;
  for (const Vec2& pipAt : Pips(value)) {
    // Pips are moved towards the centre first and turned afterwards. With half size 31 the factor
    // is 0.775, so a pip at 28 goes to 48 - 20 * 0.775 = 32.5.
    const Vec2 at{centre.x + (pipAt.x - centre.x) * k, centre.y + (pipAt.y - centre.y) * k};
    const Distance dot = Turned(Circle(at, (value == 1 ? 11.0f : 8.0f) * k), degrees, centre);
    // A single pip is larger and red whatever pip colour the caller passes.
    c.Fill(dot, value == 1 ? Hex(0xD62828) : pip);
  }
}

// A dice caught mid-roll: turned, with motion arcs around it.
void DrawRollFrame(Canvas& c, int frame, Color body, Color pip) {
  // The frames stand at 22.5, 45, 67.5 and 90 degrees. A square outline repeats every 90 degrees,
  // so frame 0 carries on evenly from frame 3 in a loop.
  const float degrees = 22.5f * static_cast<float>(frame + 1);
  const Vec2 centre{48, 48};
  for (int arc = 0; arc < 2; ++arc) {
    const float start = degrees * kPi / 180.0f + kPi * static_cast<float>(arc);
    c.Fill(
        [=](Vec2 p) {
          const float angle = std::atan2(p.y - centre.y, p.x - centre.x);
          // The remainder folds the difference into -pi to pi, so the arc is not cut where atan2
          // jumps. In frame 0 the second arc is centred on 4.03; an angle of -2.25 gives -6.28,
          // which folds to about 0.
          const float along = std::remainder(angle - start - 0.5f, 2 * kPi);
          // The larger value intersects a ring from radius 42 to 46 with an angular limit. That
          // limit is in radians, so Fill's coverage along the arc becomes 1 - |along|: full in the
          // middle and fading to nothing one radian to either side.
          return std::max(std::abs(std::hypot(p.x - centre.x, p.y - centre.y) - 44.0f) - 2.0f,
                          std::abs(along) - 0.5f);
        },
        WithAlpha(kWhite, 0.8f));
  }
  const int faces[] = {3, 5, 2, 6};
  // Half size 31 leaves room to turn: the rounded corners with their rim reach about 41.4 pixels
  // from the centre, just inside the arcs at 42. At the default 40 they would pass the picture's
  // edge.
  DrawDice(c, faces[frame % 4], body, pip, degrees, 31);
}

void DrawLuckyFace(Canvas& c) {
  DrawDice(c, 6, kGold, kWhite);
  c.Fill(Star({48, 48}, 14, 6, 5), WithAlpha(kWhite, 0.9f));
}

// A plain rounded panel, drawn white so the template tints it; sliced.
void DrawPanel(Canvas& c) {
  c.Fill(RoundedBox({32, 32}, {31, 31}, 16), Hex(0xD0D0D0));
  c.Fill(RoundedBox({32, 32}, {29, 29}, 14), kWhite);
}

void DrawRoundButton(Canvas& c) {
  c.Fill(Circle({48, 48}, 46), Hex(0xC8C8C8));
  // The face sits 2 pixels higher than the rim, which shows 2 pixels of rim at the top and 6 at
  // the bottom and makes the button look raised.
  c.Fill(Circle({48, 46}, 42), [](Vec2 p) { return Mix(kWhite, Hex(0xE4E4E4), p.y / 96.0f); });
}

void DrawRing(Canvas& c) { c.Fill(Outline(Circle({100, 100}, 92), 7), kWhite); }

void DrawHeadFrame(Canvas& c) {
  c.Fill(Circle({80, 80}, 78), Hex(0x3A2A1A));
  c.Fill(Circle({80, 80}, 72), Hex(0xFFF4D8));
}

void DrawHand(Canvas& c) {
  const Distance finger = RoundedBox({40, 20}, {8, 18}, 8);
  const Distance palm = RoundedBox({42, 52}, {20, 18}, 10);
  const Distance hand = SmoothUnion(finger, palm, 5);
  // Growing the merged shape gives one outline around finger and palm; growing the parts
  // separately would lose the smooth join.
  c.Fill(Grow(hand, 3), kInk);
  c.Fill(hand, Hex(0xFFD7B0));
  c.Fill(Segment({30, 50}, {54, 50}, 1.2f), WithAlpha(kInk, 0.5f));
}

void DrawPot(Canvas& c) {
  for (int i = 0; i < 3; ++i) {
    // The piles stand at x = 40, 80 and 120, with the middle one 8 pixels higher. They are 60
    // pixels wide, so each covers part of the one painted before it.
    const Vec2 at{40.0f + 40.0f * static_cast<float>(i), 50.0f - 8.0f * static_cast<float>(i % 2)};
    c.Fill(Ellipse(at, {30, 18}), kDeepGold);
    c.Fill(Ellipse({at.x, at.y - 4}, {28, 15}), kGold);
    c.Fill(Ellipse({at.x, at.y - 4}, {16, 8}), Lighter(kGold, 0.4f));
  }
}

void DrawShieldIcon(Canvas& c) {
  const Distance shield = Polygon({{48, 8}, {84, 20}, {80, 56}, {48, 88}, {16, 56}, {12, 20}});
  c.Fill(Grow(shield, 3), Hex(0x173A6B));
  c.Fill(shield, Hex(0x3C8DE0));
  c.Fill(Polygon({{48, 18}, {74, 27}, {71, 54}, {48, 77}}), WithAlpha(kWhite, 0.3f));
}

void DrawRedPacket(Canvas& c) {
  c.Fill(RoundedBox({32, 36}, {22, 28}, 5), Darker(kRedPacket, 0.3f));
  c.Fill(RoundedBox({32, 36}, {20, 26}, 4), kRedPacket);
  c.Fill(Circle({32, 30}, 8), kGold);
}

void DrawBoxMark(Canvas& c) {
  c.Fill(RoundedBox({16, 16}, {14, 12}, 3), Hex(0x6B3E12));
  c.Fill(RoundedBox({16, 16}, {12, 10}, 2), Hex(0xA8621E));
  c.Fill(RoundedBox({16, 16}, {12, 2}, 1), kGold);
}

// An emoji face; `kind` 1..6: laugh, grimace, dizzy, kiss, cry, anger.
void DrawEmoji(Canvas& c, int kind) {
  const Vec2 centre{48, 48};
  const Color skin = kind == 6 ? Hex(0xF26B3A) : Hex(0xFFCC33);
  c.Fill(Circle(centre, 44), Darker(skin, 0.35f));
  c.Fill(Circle(centre, 41), skin);
  switch (kind) {
    case 1:
      c.Fill(Segment({30, 38}, {38, 34}, 3), kInk);
      c.Fill(Segment({58, 34}, {66, 38}, 3), kInk);
      // The box starts at y = 52, the circle's centre, so only the lower half remains: an open
      // mouth with a flat upper edge.
      c.Fill(Intersect(Circle({48, 52}, 22), RoundedBox({48, 66}, {26, 14}, 2)), Hex(0x7A1F1F));
      break;
    case 2:
      c.Fill(Circle({34, 38}, 5), kInk);
      c.Fill(Circle({62, 38}, 5), kInk);
      c.Fill(RoundedBox({48, 64}, {18, 7}, 3), kWhite);
      c.Fill(Outline(RoundedBox({48, 64}, {18, 7}, 3), 1.5f), kInk);
      break;
    case 3:
      for (const Vec2 eye : {Vec2{34, 40}, Vec2{62, 40}}) {
        c.Fill(Segment({eye.x - 7, eye.y - 7}, {eye.x + 7, eye.y + 7}, 2.5f), kInk);
        c.Fill(Segment({eye.x - 7, eye.y + 7}, {eye.x + 7, eye.y - 7}, 2.5f), kInk);
      }
      c.Fill(Outline(Circle({48, 66}, 7), 2.5f), kInk);
      break;
    case 4:
      c.Fill(Segment({28, 40}, {40, 40}, 2.5f), kInk);
      c.Fill(Circle({62, 40}, 5), kInk);
      c.Fill(Circle({50, 64}, 6), Hex(0xC2185B));
      c.Fill(Union(Circle({74, 60}, 5), Circle({82, 60}, 5)), Hex(0xE53950));
      break;
    case 5:
      c.Fill(Segment({28, 36}, {40, 40}, 2.5f), kInk);
      c.Fill(Segment({56, 40}, {68, 36}, 2.5f), kInk);
      c.Fill(RoundedBox({33, 58}, {4, 12}, 4), Hex(0x4FC3F7));
      c.Fill(RoundedBox({63, 58}, {4, 12}, 4), Hex(0x4FC3F7));
      // Removing the same circle shifted 6 pixels down leaves a crescent along the top, which
      // reads as a mouth with its corners down.
      c.Fill(Subtract(Circle({48, 78}, 12), Circle({48, 84}, 12)), kInk);
      break;
    default:
      c.Fill(Segment({28, 32}, {42, 40}, 3), kInk);
      c.Fill(Segment({54, 40}, {68, 32}, 3), kInk);
      c.Fill(Circle({36, 46}, 4), kInk);
      c.Fill(Circle({60, 46}, 4), kInk);
      c.Fill(Subtract(Circle({48, 76}, 14), Circle({48, 82}, 14)), kInk);
      break;
  }
}

// The multiplier wheel's strip: six slots of alternating colours, read top
// to bottom, each with a bar count of its multiplier slot.
void DrawMultiplierStrip(Canvas& c) {
  for (int slot = 0; slot < 6; ++slot) {
    // Slots are 56 pixels high and repeat every 64, leaving gaps of 8. The last one runs from 328
    // to 384 on the 400-pixel picture.
    const float top = 8.0f + 64.0f * static_cast<float>(slot);
    const Color fill = slot % 2 == 0 ? Hex(0xFFE08A) : Hex(0xFFB347);
    c.Fill(RoundedBox({60, top + 28}, {56, 28}, 8), fill);
    // Slot 0 gets one bar and slot 5 six; the sixth is centred at x = 92, still inside the slot's
    // right edge at 116.
    for (int bar = 0; bar <= slot; ++bar)
      c.Fill(RoundedBox({22.0f + 14.0f * static_cast<float>(bar), top + 28}, {4, 14}, 2), kRedPacket);
  }
}

// A vertical strip of ten plain faces, scrolled while an opponent is searched.
void DrawHeadStrip(Canvas& c) {
  const unsigned skins[] = {0xF1C27D, 0xE0AC69, 0xC68642, 0x8D5524, 0xFFDBAC};
  const unsigned shirts[] = {0x1E88E5, 0xD81B60, 0x43A047, 0xFB8C00, 0x8E24AA};
  for (int i = 0; i < 10; ++i) {
    const float top = 96.0f * static_cast<float>(i);
    c.Fill(RoundedBox({48, top + 48}, {46, 46}, 10), Hex(0xBFD9F2));
    // Both colour lists have five entries, so face 5 repeats face 0 and the strip looks the same
    // again after 480 pixels. The shift by 2 only changes which shirt goes with which skin.
    c.Fill(Circle({48, top + 38}, 20), Hex(skins[i % 5]));
    // The shoulder circle reaches down to top + 144, past the tile's end at top + 94. The
    // intersection keeps it from painting into the next face.
    c.Fill(Intersect(Circle({48, top + 104}, 40), RoundedBox({48, top + 48}, {46, 46}, 10)), Hex(shirts[(i + 2) % 5]));
  }
}

void DrawCoin(Canvas& c) {
  c.Fill(Circle({32, 32}, 30), kDeepGold);
  c.Fill(Circle({32, 30}, 27), kGold);
  c.Fill(Star({32, 30}, 14, 6, 5), Lighter(kGold, 0.45f));
}

}  // namespace

AtlasArt GameAtlas() {
  AtlasArt atlas{"UI/Game/Atlas/Game_GameAtlas", 100, {}};
  const Color ivory = Hex(0xFAFAF5);
  // The callbacks capture by value because they run after this function has returned, when the
  // loop variables and the local colour no longer exist.
  for (int value = 1; value <= 6; ++value)
    atlas.sprites.push_back(
        {"Dice_" + std::to_string(value), 96, 96, [=](Canvas& c) { DrawDice(c, value, ivory, kInk); }});
  for (int frame = 0; frame < 4; ++frame) {
    atlas.sprites.push_back(
        {"DiceRoll_" + std::to_string(frame), 96, 96, [=](Canvas& c) { DrawRollFrame(c, frame, ivory, kInk); }});
    atlas.sprites.push_back(
        {"LuckyRoll_" + std::to_string(frame), 96, 96, [=](Canvas& c) { DrawRollFrame(c, frame, kGold, kWhite); }});
  }
  atlas.sprites.push_back({"LuckyDice", 96, 96, DrawLuckyFace});
  for (int kind = 1; kind <= 6; ++kind)
    atlas.sprites.push_back({"Emoji_" + std::to_string(kind), 96, 96, [=](Canvas& c) { DrawEmoji(c, kind); }});
  atlas.sprites.push_back({"Panel", 64, 64, DrawPanel});
  atlas.sprites.push_back({"RoundButton", 96, 96, DrawRoundButton});
  atlas.sprites.push_back({"Ring", 200, 200, DrawRing});
  atlas.sprites.push_back({"HeadFrame", 160, 160, DrawHeadFrame});
  atlas.sprites.push_back({"Hand", 80, 80, DrawHand});
  atlas.sprites.push_back({"Pot", 160, 80, DrawPot});
  atlas.sprites.push_back({"ShieldIcon", 96, 96, DrawShieldIcon});
  atlas.sprites.push_back({"RedPacket", 64, 72, DrawRedPacket});
  atlas.sprites.push_back({"BoxMark", 32, 32, DrawBoxMark});
  atlas.sprites.push_back({"Coin", 64, 64, DrawCoin});
  // The height is ten faces of 96 pixels, as DrawHeadStrip lays them out.
  atlas.sprites.push_back({"HeadStrip", 96, 960, DrawHeadStrip});
  atlas.sprites.push_back({"MultiplierStrip", 120, 400, DrawMultiplierStrip});
  return atlas;
}

}  // namespace ArtGen
