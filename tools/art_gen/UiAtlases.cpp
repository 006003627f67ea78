/*
 * Builds the shared interface atlases, from buttons, panels and flags to heads, icons and dice.
 * Small functions paint one picture each, some with colour or count parameters, and UiAtlases
 * wraps those in lambdas that fix the values, then lists them by name and size. Each atlas is
 * filled as a local variable and copied into the returned list. Flags work from the canvas size,
 * while the other pictures use fixed pixel positions that match the size in their entry.
 */
#include "art_gen/UiAtlases.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "art_gen/Palette.h"

namespace ArtGen {

namespace {

constexpr const char* kFolder = "UI/Common/Atlas/";

// A glossy rounded button: a darker rim, the body lit from the top and a
// soft highlight band. Drawn at 120 x 120 with 40-pixel slice borders.
void DrawButton(Canvas& c, Color body) {
  const Vec2 centre{60, 60};
  c.Fill(RoundedBox(centre, {58, 56}, 30), Darker(body, 0.45f));
  // The body sits 3 pixels higher than the rim, leaving 2 pixels of rim at the top and 8 at the
  // bottom, which gives the button its thickness. p.y / 110 runs from about 0.05 to 0.98 on the
  // body, so the gradient stays between its two colours.
  c.Fill(RoundedBox({60, 57}, {55, 51}, 27), [body](Vec2 p) { return Mix(Lighter(body, 0.25f), body, p.y / 110.0f); });
  c.Fill(RoundedBox({60, 30}, {44, 12}, 12), WithAlpha(kWhite, 0.3f));
}

// A cream panel with a brown rim (nine-slice).
void DrawPanel(Canvas& c) {
  // The corners end 37 and 38 pixels in, inside the 48-pixel borders given to PopupBg, so
  // stretching leaves them round. A larger radius may need larger borders.
  c.Fill(RoundedBox({64, 64}, {63, 63}, 36), Hex(0x8A5A2B));
  c.Fill(RoundedBox({64, 64}, {57, 57}, 31), Hex(0xFFF6E8));
}

// An orange ribbon for titles (nine-slice).
void DrawTitleBar(Canvas& c) {
  c.Fill(RoundedBox({64, 32}, {63, 30}, 22), Hex(0xB5561A));
  c.Fill(RoundedBox({64, 30}, {59, 25}, 19), [](Vec2 p) { return Mix(Hex(0xFFB347), Hex(0xF07C1E), p.y / 60.0f); });
}

// A horizontal three-band flag with an optional disc in the middle.
void DrawFlag(Canvas& c, Color top, Color middle, Color bottom, bool wheel) {
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  // Each band is half a pixel taller at both edges than its third, so neighbours overlap and no
  // transparent line shows at the join; the later band wins there.
  c.Fill(RoundedBox({w / 2, h / 6}, {w / 2, h / 6 + 0.5f}, 0), top);
  c.Fill(RoundedBox({w / 2, h / 2}, {w / 2, h / 6 + 0.5f}, 0), middle);
  c.Fill(RoundedBox({w / 2, 5 * h / 6}, {w / 2, h / 6 + 0.5f}, 0), bottom);
  if (wheel) c.Fill(Outline(Circle({w / 2, h / 2}, h / 8), 1.5f), Hex(0x000080));
}

void DrawUsFlag(Canvas& c) {
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  for (int i = 0; i < 7; ++i) {
    const float stripe = h / 7.0f;
    c.Fill(RoundedBox({w / 2, stripe * (i + 0.5f)}, {w / 2, stripe / 2 + 0.3f}, 0), i % 2 ? kWhite : Hex(0xB22234));
  }
  // The blue field is 0.58 of the height, 37.1 pixels of 64, which just covers four stripes of
  // 9.14 pixels.
  c.Fill(RoundedBox({w * 0.2f, h * 0.29f}, {w * 0.2f, h * 0.29f}, 0), Hex(0x3C3B6E));
  for (int i = 0; i < 3; ++i) c.Fill(Star({w * (0.08f + 0.12f * i), h * 0.29f}, 3.5f, 1.5f, 5), kWhite);
}

// A rectangle of the flag from (x0, y0) to (x1, y1).
void Band(Canvas& c, float x0, float y0, float x1, float y1, Color colour) {
  // The extra 0.3 pixel on each side makes touching bands overlap, so the order of calls decides
  // which colour keeps the shared edge.
  c.Fill(RoundedBox({(x0 + x1) / 2, (y0 + y1) / 2}, {(x1 - x0) / 2 + 0.3f, (y1 - y0) / 2 + 0.3f}, 0), colour);
}

// A crescent opening to the right with a star beside it.
void DrawCrescentAndStar(Canvas& c, Vec2 centre, float radius, Color colour) {
  // The cutting circle is smaller but moved right by 0.3 of the radius. Its right side reaches
  // 1.15 radii and opens the crescent there, while 0.45 of the radius remains on the left.
  c.Fill(Subtract(Circle(centre, radius), Circle({centre.x + radius * 0.3f, centre.y - radius * 0.1f}, radius * 0.85f)),
         colour);
  c.Fill(Star({centre.x + radius * 0.75f, centre.y - radius * 0.35f}, radius * 0.4f, radius * 0.17f, 5), colour);
}

// Flags of the profile's further countries, by their row id.
void DrawPhilippinesFlag(Canvas& c) {
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  Band(c, 0, 0, w, h / 2, Hex(0x0038A8));
  Band(c, 0, h / 2, w, h, Hex(0xCE1126));
  // 0.866 is half the square root of 3, so the white triangle is equilateral with sides of length
  // h. The star below sits at a third of its depth, which is its centre.
  c.Fill(Polygon({{0, 0}, {h * 0.866f, h / 2}, {0, h}}), kWhite);
  c.Fill(Star({h * 0.29f, h / 2}, 7, 4, 8), Hex(0xFCD116));
}

void DrawMalaysiaFlag(Canvas& c) {
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  // Fourteen stripes alternate from red to white; the blue field then covers half the width of the
  // top eight and ends on a stripe edge.
  for (int i = 0; i < 14; ++i) Band(c, 0, h * i / 14, w, h * (i + 1) / 14, i % 2 ? kWhite : Hex(0xCC0001));
  Band(c, 0, 0, w / 2, h * 8 / 14, Hex(0x010066));
  DrawCrescentAndStar(c, {w * 0.2f, h * 0.29f}, 12, Hex(0xFFCC00));
}

void DrawThailandFlag(Canvas& c) {
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  Band(c, 0, 0, w, h, Hex(0xA51931));
  // Each narrower band is painted over the one before, which leaves stripes of 1, 1, 2, 1 and 1
  // sixths from three calls.
  Band(c, 0, h / 6, w, 5 * h / 6, Hex(0xF4F5F8));
  Band(c, 0, h / 3, w, 2 * h / 3, Hex(0x2D2A4A));
}

void DrawVietnamFlag(Canvas& c) {
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  Band(c, 0, 0, w, h, Hex(0xDA251D));
  // The star is moved down 1 pixel because its top tip reaches 19.2 pixels up while its lower tips
  // reach only about 15.5 down.
  c.Fill(Star({w / 2, h / 2 + 1}, h * 0.3f, h * 0.12f, 5), Hex(0xFFFF00));
}

void DrawBrazilFlag(Canvas& c) {
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  Band(c, 0, 0, w, h, Hex(0x009C3B));
  c.Fill(Polygon({{w / 2, 5}, {w - 8, h / 2}, {w / 2, h - 5}, {8, h / 2}}), Hex(0xFFDF00));
  c.Fill(Circle({w / 2, h / 2}, h * 0.22f), Hex(0x002776));
}

void DrawMexicoFlag(Canvas& c) {
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  Band(c, 0, 0, w / 3, h, Hex(0x006847));
  Band(c, w / 3, 0, 2 * w / 3, h, kWhite);
  Band(c, 2 * w / 3, 0, w, h, Hex(0xCE1126));
  c.Fill(Circle({w / 2, h / 2}, 7), Hex(0x8C5A2B));
}

void DrawPakistanFlag(Canvas& c) {
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  Band(c, 0, 0, w / 4, h, kWhite);
  Band(c, w / 4, 0, w, h, Hex(0x01411C));
  DrawCrescentAndStar(c, {w * 0.58f, h / 2}, 17, kWhite);
}

void DrawSaudiFlag(Canvas& c) {
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  Band(c, 0, 0, w, h, Hex(0x006C35));
  c.Fill(RoundedBox({w / 2, h * 0.38f}, {w * 0.3f, 5}, 3), kWhite);
  c.Fill(Segment({w * 0.22f, h * 0.68f}, {w * 0.76f, h * 0.68f}, 1.8f), kWhite);
}

void DrawEgyptFlag(Canvas& c) {
  DrawFlag(c, Hex(0xCE1126), kWhite, kInk, false);
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  c.Fill(Circle({w / 2, h / 2}, h / 9), Hex(0xC09300));
}

// A round head picture: a coloured background, shoulders and a face.
void DrawHead(Canvas& c, Color background, Color shirt, Color skin) {
  c.Fill(Circle({64, 64}, 63), background);
  // The shoulders are cut to the background disc, so none of the shirt shows in the corners
  // outside it.
  c.Fill(Intersect(Circle({64, 64}, 63), Ellipse({64, 128}, {50, 40})), shirt);
  c.Fill(Circle({64, 54}, 26), skin);
  c.Fill(Circle({55, 50}, 3.5f), kInk);
  c.Fill(Circle({73, 50}, 3.5f), kInk);
  c.Fill(Segment({56, 64}, {72, 64}, 2), Darker(skin, 0.4f));
}

void DrawCoin(Canvas& c) {
  c.Fill(Circle({32, 32}, 30), Hex(0xB8860B));
  c.Fill(Circle({32, 32}, 25), Hex(0xFFD54A));
  c.Fill(Star({32, 33}, 13, 6, 5), Hex(0xE0A800));
}

void DrawRedPacket(Canvas& c) {
  c.Fill(RoundedBox({32, 34}, {22, 28}, 5), Hex(0xD7261E));
  c.Fill(Ellipse({32, 12}, {22, 10}), Hex(0xB51D17));
  c.Fill(Circle({32, 24}, 7), Hex(0xFFD54A));
}

// Silhouettes of DrawCoin and DrawRedPacket, used to keep the shine off the transparent
// surroundings. They repeat the numbers in those functions, so both have to be changed together or
// the light no longer fits the icon.
Distance CoinBody() { return Circle({32, 32}, 30); }
Distance RedPacketBody() { return Union(RoundedBox({32, 34}, {22, 28}, 5), Ellipse({32, 12}, {22, 10})); }

// One frame of an icon's looping shine: the icon with a light band sweeping
// across it from the upper left to the lower right. The first and the last
// frames show the plain icon, so a shine played once ends on it.
constexpr int kShineFrames = 6;
void DrawShineFrame(Canvas& c, void (*drawIcon)(Canvas&), const Distance& body, int frame) {
  drawIcon(c);
  if (frame == 0 || frame == kShineFrames - 1) return;
  // x + y runs from 0 to 128 over a 64-pixel icon, so frames 1 to 4 place the band at 25.6, 51.2,
  // 76.8 and 102.4.
  const float across = 128.0f * static_cast<float>(frame) / (kShineFrames - 1);
  // Dividing by the square root of 2 turns the difference in x + y into pixels across the band,
  // which is therefore 10 pixels wide.
  const Distance band = [across](Vec2 p) { return std::abs(p.x + p.y - across) / std::numbers::sqrt2_v<float> - 5.0f; };
  c.Fill(Intersect(body, band), WithAlpha(kWhite, 0.55f));
}

void DrawIngot(Canvas& c) {
  c.Fill(Polygon({{6, 40}, {58, 40}, {50, 56}, {14, 56}}), Hex(0xE0A800));
  c.Fill(Ellipse({32, 38}, {26, 10}), Hex(0xFFD54A));
  c.Fill(Ellipse({32, 32}, {12, 10}), Hex(0xF5C518));
}

// A treasure chest: a wooden box with a domed lid, gold bands and a lock.
void DrawTreasureBox(Canvas& c) {
  c.Fill(RoundedBox({32, 42}, {27, 16}, 4), Hex(0x8D5524));
  // The box cuts the ellipse at y = 28, leaving a dome with a flat base; the gold band drawn next
  // covers the cut.
  c.Fill(Intersect(Ellipse({32, 26}, {27, 16}), RoundedBox({32, 18}, {27, 10}, 0)), Hex(0xA0642C));
  c.Fill(RoundedBox({32, 28}, {28, 3}, 1), Hex(0xFFC107));
  c.Fill(RoundedBox({14, 38}, {3, 20}, 1), Hex(0xFFC107));
  c.Fill(RoundedBox({50, 38}, {3, 20}, 1), Hex(0xFFC107));
  c.Fill(RoundedBox({32, 34}, {6, 7}, 2), Hex(0xFFD54A));
  c.Fill(Circle({32, 33}, 2), Hex(0x5D3A12));
}

// A die face with `pips` pips.
// Green bank notes fanned out: one note to a thick bundle.
void DrawCash(Canvas& c, int notes) {
  for (int i = 0; i < notes; ++i) {
    // The offsets are centred, so the fan stays in the middle whatever the count: four notes lie
    // at dx -9, -3, 3 and 9. They span x = 1 to 95 on the 96-pixel icon, so a fifth note would not
    // fit.
    const float dx = 6.0f * static_cast<float>(i) - 3.0f * static_cast<float>(notes - 1);
    const float dy = -5.0f * static_cast<float>(i) + 2.5f * static_cast<float>(notes - 1);
    c.Fill(RoundedBox({48 + dx, 54 + dy}, {38, 22}, 4), Hex(0x2E7D32));
    c.Fill(RoundedBox({48 + dx, 54 + dy}, {34, 18}, 3), Hex(0x66BB6A));
    c.Fill(Circle({48 + dx, 54 + dy}, 10), Hex(0xA5D6A7));
    c.Fill(Circle({48 + dx, 54 + dy}, 5), Hex(0x2E7D32));
  }
}

// Gold coins stacked in columns: a small pile to a heap.
void DrawCoinPile(Canvas& c, int columns) {
  const int heights[] = {3, 5, 4, 2};
  for (int col = 0; col < columns; ++col) {
    // The columns are centred on 48 and 18 pixels apart, four of them at 21, 39, 57 and 75. A coin
    // is 28 wide, so columns overlap and the right one lies in front.
    const float x = 48 + 18.0f * (static_cast<float>(col) - 0.5f * static_cast<float>(columns - 1));
    for (int k = 0; k < heights[col % 4]; ++k) {
      // Coins are laid from the bottom up, so each covers part of the one below; the darker
      // ellipse 3 pixels lower stays visible as the coin's edge.
      const float y = 82 - 9.0f * static_cast<float>(k);
      c.Fill(Ellipse({x, y + 3}, {14, 6}), Hex(0xB8860B));
      c.Fill(Ellipse({x, y}, {14, 6}), Hex(0xFFD54A));
    }
  }
}

void DrawDie(Canvas& c, int pips) {
  c.Fill(RoundedBox({48, 48}, {46, 46}, 14), Hex(0xBDBDBD));
  c.Fill(RoundedBox({48, 46}, {42, 42}, 12), kWhite);
  const Vec2 at[7] = {{48, 46}, {26, 24}, {70, 68}, {70, 24}, {26, 68}, {26, 46}, {70, 46}};
  // Row n lists which places in at are used for n pips, and short rows are padded with zeros. The
  // loop reads only the first n entries, so pips has to stay within 1 to 6. A 3 takes places 0, 1
  // and 2: centre, top left and bottom right.
  static const int layout[7][6] = {{}, {0}, {1, 2}, {0, 1, 2}, {1, 2, 3, 4}, {0, 1, 2, 3, 4}, {1, 2, 3, 4, 5, 6}};
  for (int i = 0; i < pips; ++i) c.Fill(Circle(at[layout[pips][i]], 8), pips == 1 ? Hex(0xD7261E) : kInk);
}

void DrawSeven(Canvas& c) {
  const Distance seven = Union(Segment({18, 16}, {58, 16}, 7), Segment({58, 16}, {30, 72}, 7));
  // Joining the strokes first lets one grown copy serve as the outline of the whole figure.
  c.Fill(Grow(seven, 3), Hex(0x7A0E0E));
  c.Fill(seven, Hex(0xE53935));
}

void DrawCherry(Canvas& c) {
  c.Fill(Segment({30, 50}, {44, 14}, 2.5f), Hex(0x3E7B27));
  c.Fill(Segment({54, 54}, {44, 14}, 2.5f), Hex(0x3E7B27));
  c.Fill(Circle({28, 60}, 14), Hex(0xC62828));
  c.Fill(Circle({54, 62}, 14), Hex(0xD32F2F));
}

void DrawBar(Canvas& c) {
  c.Fill(RoundedBox({38, 40}, {34, 16}, 6), kInk);
  c.Fill(RoundedBox({38, 40}, {30, 12}, 4), Hex(0xFFD54A));
}

}  // namespace

std::vector<AtlasArt> UiAtlases() {
  auto atlas = [](const char* name) { return AtlasArt{std::string(kFolder) + name, 100, {}}; };
  std::vector<AtlasArt> atlases;

  AtlasArt buttons = atlas("Common_buttonAtlas");
  const std::pair<const char*, unsigned> colours[] = {
      {"BtnYellow", 0xF0A818}, {"BtnBlue", 0x4F8FD8}, {"BtnGreen", 0x43A047}, {"BtnRed", 0xE53935}};
  for (const auto& [name, rgb] : colours) {
    const Color body = Hex(rgb);
    // body is copied into the lambda, since the local is gone when it runs. The corners end 32
    // pixels in, within the 40-pixel borders, which leaves a 40-pixel middle to stretch.
    buttons.sprites.push_back({name, 120, 120, [body](Canvas& c) { DrawButton(c, body); }, 0, {40, 40, 40, 40}});
  }
  buttons.sprites.push_back({"BtnClose", 72, 72, [](Canvas& c) {
                               c.Fill(Circle({36, 36}, 34), Hex(0x8A5A2B));
                               c.Fill(Circle({36, 35}, 30), Hex(0xE53935));
                               c.Fill(Union(Segment({24, 23}, {48, 47}, 5), Segment({48, 23}, {24, 47}, 5)), kWhite);
                             }});
  // push_back stores a copy, so an atlas has to be complete before this call; sprites added to the
  // local variable later would not be in the list. The same holds for the atlases below.
  atlases.push_back(buttons);

  AtlasArt common = atlas("Common_CommonAtlas");
  common.sprites.push_back({"PopupBg", 128, 128, DrawPanel, 0, {48, 48, 48, 48}});
  common.sprites.push_back({"TitleBar", 128, 64, DrawTitleBar, 0, {32, 20, 32, 20}});
  common.sprites.push_back({"White", 16, 16, [](Canvas& c) { c.Fill(RoundedBox({8, 8}, {8, 8}, 0), kWhite); }});
  atlases.push_back(common);

  AtlasArt country = atlas("Common_CountryAtlas");
  country.sprites.push_back({"IN", 96, 64, [](Canvas& c) { DrawFlag(c, Hex(0xFF9933), kWhite, Hex(0x138808), true); }});
  country.sprites.push_back({"ID", 96, 64, [](Canvas& c) { DrawFlag(c, Hex(0xCE1126), kWhite, kWhite, false); }});
  country.sprites.push_back({"US", 96, 64, DrawUsFlag});
  // The profile names flags by the country row's id (the CountryInfo table):
  // 1 Indonesia, 2 India, 3 United States, then 4 to 12.
  country.sprites.push_back({"1", 96, 64, [](Canvas& c) { DrawFlag(c, Hex(0xCE1126), kWhite, kWhite, false); }});
  // The same picture as IN, held under the row id. The two entries repeat the colours, so change
  // them together.
  country.sprites.push_back({"2", 96, 64, [](Canvas& c) { DrawFlag(c, Hex(0xFF9933), kWhite, Hex(0x138808), true); }});
  country.sprites.push_back({"3", 96, 64, DrawUsFlag});
  const std::pair<const char*, void (*)(Canvas&)> furtherFlags[] = {
      {"4", DrawPhilippinesFlag}, {"5", DrawMalaysiaFlag}, {"6", DrawThailandFlag},
      {"7", DrawVietnamFlag},     {"8", DrawBrazilFlag},   {"9", DrawMexicoFlag},
      {"10", DrawPakistanFlag},   {"11", DrawSaudiFlag},   {"12", DrawEgyptFlag}};
  for (const auto& [id, draw] : furtherFlags) country.sprites.push_back({id, 96, 64, draw});
  atlases.push_back(country);

  AtlasArt heads = atlas("Common_HeadAtlas");
  const unsigned backgrounds[] = {0x7FB3E6, 0xF4A7B9, 0xA5D6A7, 0xFFE082, 0xCE93D8, 0x90CAF9};
  const unsigned shirts[] = {0x1E88E5, 0xD81B60, 0x43A047, 0xFB8C00, 0x8E24AA, 0x3949AB};
  const unsigned skins[] = {0xF1C27D, 0xE0AC69, 0xC68642, 0x8D5524, 0xFFDBAC, 0xD9A066};
  // AvatarHead_0 to AvatarHead_12: the head table names 1 to 12.
  for (int i = 0; i <= 12; ++i) {
    // Three different steps through the six-entry lists keep the heads apart. Shirts shift by one
    // after each six heads, so 0, 6 and 12 share background and skin but take shirts 0, 1 and 2.
    // Skins run backwards, since five steps forward modulo 6 is one step back.
    const Color bg = Hex(backgrounds[i % 6]), shirt = Hex(shirts[(i + i / 6) % 6]), skin = Hex(skins[(i * 5) % 6]);
    heads.sprites.push_back(
        {"AvatarHead_" + std::to_string(i), 128, 128, [=](Canvas& c) { DrawHead(c, bg, shirt, skin); }});
  }
  // The ring covers radius 59 to 67, so it laps over the edge of a head of radius 63 centred
  // beneath it; the canvas is 136 wide to hold it.
  heads.sprites.push_back({"HeadFrame", 136, 136, [](Canvas& c) { c.Fill(Outline(Circle({68, 68}, 63), 4), Hex(0xFFD54A)); }});
  heads.sprites.push_back({"HeadMask", 128, 128, [](Canvas& c) { c.Fill(Circle({64, 64}, 64), kWhite); }});
  atlases.push_back(heads);

  AtlasArt icons = atlas("Common_iconAtlas");
  icons.sprites.push_back({"Icon_Coin", 64, 64, DrawCoin});
  icons.sprites.push_back({"Icon_RedPacket", 64, 64, DrawRedPacket});
  icons.sprites.push_back({"Icon_Ingot", 64, 64, DrawIngot});
  // The online red packet's skeleton frames.
  for (int frame = 0; frame < kShineFrames; ++frame) {
    const std::string n = std::to_string(frame);
    icons.sprites.push_back(
        {"Icon_CoinShine_" + n, 64, 64, [frame](Canvas& c) { DrawShineFrame(c, DrawCoin, CoinBody(), frame); }});
    icons.sprites.push_back({"Icon_RedPacketShine_" + n, 64, 64,
                             [frame](Canvas& c) { DrawShineFrame(c, DrawRedPacket, RedPacketBody(), frame); }});
  }
  // The currency icons by amount: cash (qian) and, in the organic flow, coins (jinbidui).
  for (int size = 1; size <= 4; ++size) {
    // size is passed on as the number of notes, and below as the number of columns.
    icons.sprites.push_back({"qian" + std::to_string(size), 96, 96, [size](Canvas& c) { DrawCash(c, size); }});
    icons.sprites.push_back({"jinbidui" + std::to_string(size), 96, 96, [size](Canvas& c) { DrawCoinPile(c, size); }});
  }
  icons.sprites.push_back({"baoxiang1", 64, 64, DrawTreasureBox});
  atlases.push_back(icons);

  AtlasArt main = atlas("Common_mainAtlas");
  main.sprites.push_back({"Logo", 256, 128, [](Canvas& c) {
                            c.Fill(RoundedBox({128, 64}, {124, 60}, 30), Hex(0x336BB5));
                            // These are literal copies of palette values, not a read of Teams(),
                            // so a palette change does not reach the logo.
                            const Color teams[] = {Hex(0xE73010), Hex(0x36A80B), Hex(0xE59A00), kWhite};
                            for (int i = 0; i < 4; ++i) c.Fill(Circle({56.0f + 48 * i, 64}, 18), teams[i]);
                          }});
  main.sprites.push_back({"LoadingBar", 64, 32, [](Canvas& c) {
                            // Half height and radius are both 14, so the ends are half circles
                            // that finish 15 pixels in, within the 16-pixel side borders.
                            c.Fill(RoundedBox({32, 16}, {31, 14}, 14), Hex(0x4CAF50));
                          }, 0, {16, 0, 16, 0}});
  atlases.push_back(main);

  AtlasArt other = atlas("Common_OtherAtlas");
  // Centred at 34, not 32, because a five-tipped star reaches less far down than up.
  other.sprites.push_back({"Star", 64, 64, [](Canvas& c) { c.Fill(Star({32, 34}, 30, 13, 5), Hex(0xFFC107)); }});
  other.sprites.push_back({"Arrow", 64, 64, [](Canvas& c) {
                             c.Fill(Polygon({{32, 4}, {60, 34}, {42, 34}, {42, 60}, {22, 60}, {22, 34}, {4, 34}}), kWhite);
                           }});
  other.sprites.push_back({"RedPoint", 32, 32, [](Canvas& c) { c.Fill(Circle({16, 16}, 14), Hex(0xE53935)); }});
  atlases.push_back(other);

  AtlasArt slots = atlas("Common_slotMachinesAtlas");
  slots.sprites.push_back({"Slot_Seven", 76, 88, DrawSeven});
  slots.sprites.push_back({"Slot_Cherry", 76, 88, DrawCherry});
  slots.sprites.push_back({"Slot_Bar", 76, 80, DrawBar});
  atlases.push_back(slots);

  AtlasArt table = atlas("Common_tableAtlas");
  for (int pips = 1; pips <= 6; ++pips) {
    table.sprites.push_back({"Dice_" + std::to_string(pips), 96, 96, [pips](Canvas& c) { DrawDie(c, pips); }});
  }
  table.sprites.push_back({"TableBg", 64, 64, [](Canvas& c) {
                             // The corners of both layers end within 18 pixels of the edge, so the
                             // 24-pixel borders keep them unstretched.
                             c.Fill(RoundedBox({32, 32}, {31, 31}, 16), Hex(0x2E7D32));
                             c.Fill(RoundedBox({32, 32}, {27, 27}, 13), Hex(0x388E3C));
                           }, 0, {24, 24, 24, 24}});
  atlases.push_back(table);
  return atlases;
}

}  // namespace ArtGen
