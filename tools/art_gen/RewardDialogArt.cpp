/*
 * Draws reward, task and guide pictures and hands them over in two ways. AddRewardIcons appends to
 * an atlas that is already in the caller's list, so that list has to be built first, while
 * LobbyDialogAtlas returns a new atlas. The icons share a 96 x 96 canvas centred on (48, 48), and
 * their parts are painted back to front.
 */
#include "art_gen/RewardDialogArt.h"

#include <cmath>
#include <numbers>

#include "art_gen/Palette.h"

namespace ArtGen {

namespace {

void DrawShield(Canvas& c) {
  const Distance shield = Polygon({{48, 6}, {86, 20}, {80, 60}, {48, 90}, {16, 60}, {10, 20}});
  c.Fill(Grow(shield, 2), Hex(0x1E4E8C));
  c.Fill(shield, [](Vec2 p) { return Mix(Hex(0x64B5F6), Hex(0x1E88E5), p.y / 90.0f); });
  c.Fill(Star({48, 44}, 18, 8, 5), Hex(0xFFD54A));
}

void DrawBonusRoll(Canvas& c) {
  c.Fill(RoundedBox({48, 50}, {38, 38}, 12), Hex(0xB8860B));
  c.Fill(RoundedBox({48, 48}, {34, 34}, 10), Hex(0xFFD54A));
  for (Vec2 pip : {Vec2{34, 34}, Vec2{48, 48}, Vec2{62, 62}}) c.Fill(Circle(pip, 6), Hex(0xD7261E));
  c.Fill(Star({80, 16}, 12, 5, 4), kWhite);
}

// Two crossed swords: a match against the computer.
void DrawVersus(Canvas& c, Color blade) {
  c.Fill(Segment({22, 22}, {74, 74}, 6), blade);
  c.Fill(Segment({74, 22}, {22, 74}, 6), blade);
  c.Fill(Segment({14, 60}, {36, 82}, 5), Hex(0x8A5A2B));
  c.Fill(Segment({82, 60}, {60, 82}, 5), Hex(0x8A5A2B));
}

void DrawGlobe(Canvas& c) {
  c.Fill(Circle({48, 48}, 40), Hex(0x1E88E5));
  c.Fill(Outline(Ellipse({48, 48}, {18, 40}), 2.5f), kWhite);
  c.Fill(Segment({8, 48}, {88, 48}, 2.5f), kWhite);
  // The ring spans radius 37 to 43 and comes last, so it covers the equator's round caps, which
  // reach 42.5 pixels from the centre.
  c.Fill(Outline(Circle({48, 48}, 40), 3), Hex(0x0D47A1));
}

void DrawFlagPole(Canvas& c) {
  c.Fill(Segment({28, 10}, {28, 88}, 4), Hex(0x6D4C41));
  c.Fill(Polygon({{32, 12}, {82, 26}, {32, 42}}), Hex(0xE53935));
  c.Fill(Ellipse({48, 88}, {34, 6}), Hex(0x43A047));
}

void DrawWheel(Canvas& c) {
  c.Fill(Circle({48, 48}, 44), Hex(0x8A5A2B));
  const Color slices[] = {Hex(0xE53935), Hex(0xFFD54A), Hex(0x43A047), Hex(0x1E88E5)};
  for (int i = 0; i < 8; ++i) {
    const float a0 = static_cast<float>(i) * std::numbers::pi_v<float> / 4.0f;
    const float a1 = a0 + std::numbers::pi_v<float> / 4.0f;
    // Each slice is a triangle whose straight outer side lies about 3 pixels inside radius 40 at
    // its middle, so the brown rim varies slightly in width. Colours repeat after four, which
    // gives opposite slices the same one.
    c.Fill(Polygon({{48, 48}, {48 + 40 * std::cos(a0), 48 + 40 * std::sin(a0)}, {48 + 40 * std::cos(a1), 48 + 40 * std::sin(a1)}}),
           slices[i % 4]);
  }
  c.Fill(Circle({48, 48}, 8), kWhite);
}

void DrawSevenBall(Canvas& c) {
  c.Fill(Circle({48, 48}, 42), Hex(0x7B1FA2));
  c.Fill(Circle({48, 48}, 24), kWhite);
  c.Fill(Union(Segment({38, 36}, {58, 36}, 4), Segment({58, 36}, {44, 62}, 4)), Hex(0x7B1FA2));
}

void DrawChest(Canvas& c) {
  c.Fill(RoundedBox({48, 58}, {40, 26}, 6), Hex(0x8D5524));
  c.Fill(Ellipse({48, 34}, {40, 18}), Hex(0xA0652D));
  c.Fill(RoundedBox({48, 46}, {40, 4}, 2), Hex(0xFFD54A));
  c.Fill(RoundedBox({48, 52}, {7, 10}, 3), Hex(0xFFD54A));
}

void DrawTrophy(Canvas& c) {
  c.Fill(Polygon({{22, 14}, {74, 14}, {68, 50}, {28, 50}}), Hex(0xFFC107));
  c.Fill(Outline(Circle({20, 28}, 10), 3), Hex(0xFFC107));
  c.Fill(Outline(Circle({76, 28}, 10), 3), Hex(0xFFC107));
  c.Fill(RoundedBox({48, 62}, {6, 12}, 2), Hex(0xE0A800));
  c.Fill(RoundedBox({48, 82}, {22, 6}, 3), Hex(0x8A5A2B));
}

// A pointing hand: the finger points up and to the left, at the target.
void DrawFinger(Canvas& c) {
  // The smooth union fills the corner where the finger meets the palm, and both fills below use
  // the result, so the outline follows the same curve.
  const Distance hand = SmoothUnion(Segment({40, 30}, {70, 100}, 14), RoundedBox({86, 122}, {34, 36}, 18), 10);
  c.Fill(Grow(hand, 4), kInk);
  c.Fill(hand, Hex(0xFFE0BD));
  c.Fill(Circle({42, 30}, 8), Hex(0xFFF3E6));
}

// A rounded highlight frame (nine-slice).
void DrawFrame(Canvas& c) {
  // The corners of both bands end within 18 pixels of the edge, inside the 24-pixel borders set in
  // LobbyDialogAtlas, so only straight parts stretch.
  c.Fill(Outline(RoundedBox({32, 32}, {26, 26}, 12), 3), Hex(0xFFD54A));
  c.Fill(Outline(RoundedBox({32, 32}, {29, 29}, 14), 1.5f), WithAlpha(kWhite, 0.6f));
}

// Soft rays turning behind a reward.
void DrawLight(Canvas& c) {
  const float half = 128;
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 6.0f;
    // The twelve rays are 30 degrees apart, and 0.12 radians to each side is about 7 degrees, so
    // the gaps are a little wider than the rays.
    const float w = 0.12f;
    c.Fill(Polygon({{half, half},
                    {half + 126 * std::cos(a - w), half + 126 * std::sin(a - w)},
                    {half + 126 * std::cos(a + w), half + 126 * std::sin(a + w)}}),
           [half](Vec2 p) {
             const float d = std::hypot(p.x - half, p.y - half) / half;
             // Alpha falls from 0.7 at the centre to 0.35 at 64 pixels. The tips stop at 126 of
             // 128, so 1 - d stays positive without a clamp.
             return WithAlpha(Hex(0xFFF59D), 0.7f * (1.0f - d));
           });
  }
}

void DrawAdMark(Canvas& c) {
  c.Fill(RoundedBox({24, 24}, {22, 16}, 6), Hex(0xE53935));
  c.Fill(Polygon({{18, 14}, {34, 24}, {18, 34}}), kWhite);
}

}  // namespace

void AddRewardIcons(std::vector<AtlasArt>& atlases) {
  for (AtlasArt& atlas : atlases) {
    // The atlas is picked by its folder, spelled as UiAtlases builds it. If none matches, nothing
    // is added or reported, so renaming the folder there drops these icons. A second call on the
    // same list would add them again.
    if (atlas.folder != "UI/Common/Atlas/Common_iconAtlas") continue;
    atlas.sprites.push_back({"MagicProps_Shield", 96, 96, DrawShield});
    atlas.sprites.push_back({"MagicProps_BonusRoll", 96, 96, DrawBonusRoll});
    atlas.sprites.push_back({"ksVS", 96, 96, [](Canvas& c) { DrawVersus(c, Hex(0xB0BEC5)); }});
    atlas.sprites.push_back({"VsAll", 96, 96, DrawTrophy});
    atlas.sprites.push_back({"online", 96, 96, DrawGlobe});
    atlas.sprites.push_back({"stage", 96, 96, DrawFlagPole});
    atlas.sprites.push_back({"slot", 96, 96, DrawWheel});
    atlas.sprites.push_back({"luck7", 96, 96, DrawSevenBall});
    atlas.sprites.push_back({"baoxiang1", 96, 96, DrawChest});
  }
}

AtlasArt LobbyDialogAtlas() {
  AtlasArt atlas{"UI/Lobby/Atlas/Lobby_DialogAtlas", 100, {}};
  atlas.sprites.push_back({"Finger", 128, 160, DrawFinger});
  atlas.sprites.push_back({"GuideFrame", 64, 64, DrawFrame, 0, {24, 24, 24, 24}});
  atlas.sprites.push_back({"Light", 256, 256, DrawLight});
  atlas.sprites.push_back({"AdMark", 48, 48, DrawAdMark});
  // The ends curve within 11 pixels, under the 12-pixel side borders, so the bar can grow in
  // length with its ends unchanged. ProgressFill keeps to the same limit.
  atlas.sprites.push_back({"ProgressBg", 32, 32, [](Canvas& c) { c.Fill(RoundedBox({16, 16}, {15, 12}, 10), Hex(0x8A5A2B)); },
                           0, {12, 0, 12, 0}});
  atlas.sprites.push_back({"ProgressFill", 32, 32, [](Canvas& c) { c.Fill(RoundedBox({16, 16}, {14, 10}, 9), Hex(0x7CD34A)); },
                           0, {12, 0, 12, 0}});
  return atlas;
}

}  // namespace ArtGen
