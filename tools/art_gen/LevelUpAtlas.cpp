#include "art_gen/LevelUpAtlas.h"

#include "art_gen/Palette.h"

namespace ArtGen {

namespace {

// A gold star on a soft halo, with a darker rim and a lit inner star.
void DrawBadge(Canvas& c) {
  const Vec2 centre{160, 165};
  c.Fill(Circle({160, 160}, 156), WithAlpha(Hex(0xFFE082), 0.35f));
  c.Fill(Star(centre, 150, 82, 5), Hex(0xC77800));
  c.Fill(Star({160, 160}, 136, 74, 5), [](Vec2 p) { return Mix(Hex(0xFFE45C), Hex(0xF5A300), p.y / 300.0f); });
  c.Fill(Circle({160, 168}, 64), Hex(0xE08A00));
  c.Fill(Circle({160, 166}, 56), Hex(0xFFC83D));
}

// A red ribbon with folded tails (nine-slice in the middle).
void DrawRibbon(Canvas& c) {
  c.Fill(Polygon({{0, 30}, {40, 30}, {40, 110}, {0, 110}, {18, 70}}), Hex(0x9E1B14));
  c.Fill(Polygon({{256, 30}, {216, 30}, {216, 110}, {256, 110}, {238, 70}}), Hex(0x9E1B14));
  c.Fill(RoundedBox({128, 62}, {100, 46}, 10), [](Vec2 p) { return Mix(Hex(0xF0483E), Hex(0xC62828), p.y / 120.0f); });
  c.Fill(RoundedBox({128, 30}, {92, 6}, 6), WithAlpha(kWhite, 0.25f));
}

}  // namespace

AtlasArt LevelUpAtlas() {
  AtlasArt atlas{"UI/Cash/Atlas/Cash_levelUpAtlas", 100, {}};
  atlas.sprites.push_back({"LevelBadge", 320, 320, DrawBadge});
  atlas.sprites.push_back({"LevelRibbon", 256, 128, DrawRibbon, 0, {60, 20, 60, 20}});
  return atlas;
}

}  // namespace ArtGen
