#include "art_gen/ChessAtlas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "art_gen/Palette.h"

namespace ArtGen {

namespace {

// A pawn standing on the bottom edge of a 56 x 72 picture: a round head, a
// collar, a flaring body and a wide foot, merged with rounded seams.
Distance PawnShape() {
  const Distance head = Circle({28, 16}, 11.5f);
  const Distance collar = RoundedBox({28, 30}, {10, 3}, 3);
  const Distance body = Polygon({{23, 30}, {33, 30}, {40, 60}, {16, 60}});
  const Distance foot = RoundedBox({28, 62}, {23, 6.5f}, 6);
  return SmoothUnion(SmoothUnion(head, collar, 4), SmoothUnion(body, foot, 6), 4);
}

void DrawSkin(Canvas& c, Color team) {
  const Distance pawn = PawnShape();
  c.Fill(Grow(pawn, 2.5f), Darker(team, 0.6f));
  // Lit from the upper left: lighter on the left, darker on the right.
  c.Fill(pawn, [team](Vec2 p) {
    const float t = std::clamp((p.x - 12.0f) / 32.0f, 0.0f, 1.0f);
    return Mix(Lighter(team, 0.15f), Darker(team, 0.2f), t);
  });
  c.Fill(Ellipse({23.5f, 11.5f}, {4.5f, 3.5f}), WithAlpha(kWhite, 0.85f));
  c.Fill(Segment({22, 37}, {19, 53}, 2), WithAlpha(kWhite, 0.55f));
}

// A dashed ring, so that its turning shows.
void DrawCanSelect(Canvas& c) {
  const Vec2 centre{48, 48};
  const float radius = 42;
  const int dashes = 12;
  const float period = 2.0f * std::numbers::pi_v<float> * radius / dashes;
  const Distance ring = Outline(Circle(centre, radius), 3.5f);
  c.Fill(
      [=](Vec2 p) {
        const float along = (std::atan2(p.y - centre.y, p.x - centre.x) + std::numbers::pi_v<float>) * radius;
        const float dash = std::abs(std::fmod(along, period) - period / 2) - period * 0.32f;
        return std::max(ring(p), dash);
      },
      kWhite);
}

// A red arrow pointing down at the piece under threat.
void DrawBeKilled(Canvas& c) {
  const Distance arrow = Polygon({{24, 44}, {44, 24}, {32, 24}, {32, 5}, {16, 5}, {16, 24}, {4, 24}});
  c.Fill(Grow(arrow, 2.5f), Hex(0x6A0E0E));
  c.Fill(arrow, Hex(0xE03030));
  c.Fill(Segment({20, 10}, {20, 22}, 1.5f), WithAlpha(kWhite, 0.5f));
}

// A translucent bubble: faint inside, denser towards the rim, with a bright
// rim and a highlight at the upper left.
void DrawShield(Canvas& c) {
  const Vec2 centre{32, 32};
  const float radius = 29;
  c.Fill(Circle(centre, radius), [=](Vec2 p) {
    const float r = std::hypot(p.x - centre.x, p.y - centre.y) / radius;
    return WithAlpha(kWhite, 0.15f + 0.45f * r * r * r * r);
  });
  c.Fill(Outline(Circle(centre, radius - 1.5f), 1.5f), WithAlpha(kWhite, 0.9f));
  c.Fill(Intersect(Outline(Circle(centre, 21), 2.5f), Circle({16, 16}, 14)), WithAlpha(kWhite, 0.7f));
}

}  // namespace

AtlasArt ChessAtlas() {
  AtlasArt atlas{"Entity/Atlas/ChessAtlas", 100, {}};
  for (const Team& team : Teams()) {
    const Color color = team.color;
    atlas.sprites.push_back({std::string("Skin_") + team.name, 56, 72, [color](Canvas& c) { DrawSkin(c, color); }});
  }
  atlas.sprites.push_back({"CanSelect", 96, 96, DrawCanSelect});
  atlas.sprites.push_back({"BeKilled", 48, 48, DrawBeKilled});
  atlas.sprites.push_back({"Shield", 64, 64, DrawShield});
  return atlas;
}

}  // namespace ArtGen
