/*
 * Draws a fill or a texture copy on a tiny in-memory surface and compares single pixels with exact
 * colours. The table cases all run through one parameterised body, which lays an SDL surface over
 * a plain vector, makes one draw call and reads the result from the vector. A second test keeps
 * one blitter and one texture over three draws, because what it checks is state held between
 * calls: the scaled image stays in use until Forget is called.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sdl/SoftwareBlitter.h"

namespace {

using Engine::SoftwareBlitter;
using Engine::SoftwareTexels;

// Colours are packed as 0xAARRGGBB, the layout of the ARGB8888 surfaces below, so a pixel word
// compares directly with a constant.
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;

// A 4x2 surface, black, drawn on by one call; then one pixel is read.
struct BlitCase {
  std::string name;
  std::optional<SDL_Color> fill;  // a fill of this colour, else a copy
  // In surface pixels, and may be fractional. For a copy it replaces the target inside `copy`.
  SDL_FRect target;
  std::optional<SDL_Rect> clip;
  // Read only when `fill` is empty, so the fill cases leave it as {}.
  SoftwareBlitter::Copy copy;
  int x;
  int y;
  uint32_t expected;
};

// 2x1 texels: red, blue.
SoftwareTexels RedBlue() { return {2, 1, {kRed, kBlue}}; }

// Leaves the target at its default; the caller has to set it before Blit.
SoftwareBlitter::Copy CopyOf(SDL_Rect source, bool flipX, SDL_Color modulation, bool smooth) {
  SoftwareBlitter::Copy copy;
  copy.source = source;
  copy.flipX = flipX;
  copy.modulation = modulation;
  copy.smooth = smooth;
  return copy;
}

class SoftwareBlitterCases : public testing::TestWithParam<BlitCase> {};

TEST_P(SoftwareBlitterCases, DrawsThePixelAsExpected) {
  const BlitCase& c = GetParam();
  std::vector<uint32_t> pixels(8, kBlack);
  // The surface borrows the vector's memory, with 16 bytes per row for four 32-bit pixels. The
  // vector must therefore outlive the surface and must not be resized meanwhile.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 4, 2, 32, 16, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr) << SDL_GetError();
  const SDL_Rect* clip = c.clip ? &*c.clip : nullptr;
  if (c.fill) {
    SoftwareBlitter::Fill(*surface, clip, c.target, *c.fill);
  } else {
    SoftwareBlitter::Copy copy = c.copy;
    copy.target = c.target;
    // A new blitter for each case, so no image it kept for one case can serve another.
    SoftwareBlitter blitter;
    const SoftwareTexels texels = RedBlue();
    blitter.Blit(*surface, clip, texels, copy);
  }
  SDL_FreeSurface(surface);
  // Freeing the surface leaves borrowed pixels alone, so the vector can still be read. Rows follow
  // each other without padding: (3, 1) is element 7.
  const uint32_t got = pixels[static_cast<size_t>(c.y * 4 + c.x)];
  EXPECT_EQ(got, c.expected) << std::hex << "got " << got << " expected " << c.expected;
}

constexpr SDL_Color kWhite{255, 255, 255, 255};

// Half fill: 255 * 128 / 255 = 128, or 0x80, over black. Truncated fill: x and width 1.9 both
// become 1, so only column 1 is painted and column 2 stays black. Smooth middle: the centre of
// pixel 1 lies at 1.5 of 4, a quarter of the way from the red texel's centre to the blue one's,
// giving red 0xBF and blue 0x3F. Modulation: red 255 is tinted to 128, then alpha 128 halves it to
// 64, or 0x40; blue is not tinted, so it only fades to 0x80.
INSTANTIATE_TEST_SUITE_P(
    Blits, SoftwareBlitterCases,
    testing::Values(
        BlitCase{"OpaqueFillCovers", SDL_Color{0, 255, 0, 255}, {0, 0, 4, 2}, std::nullopt, {}, 3, 1, 0xFF00FF00},
        BlitCase{"HalfFillBlends", SDL_Color{255, 255, 255, 128}, {0, 0, 4, 2}, std::nullopt, {}, 0, 0, 0xFF808080},
        BlitCase{"FillEdgesTruncate", SDL_Color{255, 0, 0, 255}, {1.9f, 0, 1.9f, 2}, std::nullopt, {}, 2, 0, kBlack},
        BlitCase{"FillStopsAtTheClip", SDL_Color{255, 0, 0, 255}, {0, 0, 4, 2}, SDL_Rect{0, 0, 2, 2}, {}, 2, 0, kBlack},
        BlitCase{"NearestStretchKeepsHalves", std::nullopt, {0, 0, 4, 1}, std::nullopt,
                 CopyOf({0, 0, 2, 1}, false, kWhite, false), 1, 0, kRed},
        BlitCase{"NearestStretchRightHalf", std::nullopt, {0, 0, 4, 1}, std::nullopt,
                 CopyOf({0, 0, 2, 1}, false, kWhite, false), 2, 0, kBlue},
        BlitCase{"MirroredCopy", std::nullopt, {0, 0, 2, 1}, std::nullopt, CopyOf({0, 0, 2, 1}, true, kWhite, false),
                 0, 0, kBlue},
        BlitCase{"SourceRectPicksTheTexel", std::nullopt, {0, 0, 4, 2}, std::nullopt,
                 CopyOf({1, 0, 1, 1}, false, kWhite, true), 0, 1, kBlue},
        BlitCase{"SmoothEdgesKeepTheirTexel", std::nullopt, {0, 0, 4, 1}, std::nullopt,
                 CopyOf({0, 0, 2, 1}, false, kWhite, true), 0, 0, kRed},
        BlitCase{"SmoothMiddleMixes", std::nullopt, {0, 0, 4, 1}, std::nullopt,
                 CopyOf({0, 0, 2, 1}, false, kWhite, true), 1, 0, 0xFFBF003F},
        BlitCase{"ModulationTintsAndFades", std::nullopt, {0, 0, 2, 1}, std::nullopt,
                 CopyOf({0, 0, 2, 1}, false, SDL_Color{128, 255, 255, 128}, false), 0, 0, 0xFF400000},
        BlitCase{"TranslucentRowBlendsFourAtATime", std::nullopt, {0, 0, 4, 1}, std::nullopt,
                 CopyOf({0, 0, 2, 1}, false, SDL_Color{128, 255, 255, 128}, false), 3, 0, 0xFF000080},
        BlitCase{"CopyStopsAtTheClip", std::nullopt, {0, 0, 4, 2}, SDL_Rect{0, 1, 4, 1},
                 CopyOf({0, 0, 2, 1}, false, kWhite, false), 0, 0, kBlack}),
    [](const testing::TestParamInfo<BlitCase>& info) { return info.param.name; });

// Copies are scaled once and kept: a texture's new pixels show once its old images are forgotten.
TEST(SoftwareBlitter, ForgottenTexelsAreScaledAgain) {
  std::vector<uint32_t> pixels(8, kBlack);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 4, 2, 32, 16, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr) << SDL_GetError();
  SoftwareBlitter blitter;
  SoftwareTexels texels = RedBlue();
  SoftwareBlitter::Copy copy = CopyOf({0, 0, 2, 1}, false, kWhite, true);
  copy.target = {0, 0, 4, 2};
  blitter.Blit(*surface, nullptr, texels, copy);
  EXPECT_EQ(pixels[0], kRed);
  // Same texture object and size with new contents. The blitter is not told, so the next draw
  // still shows red.
  texels.argb = {kBlue, kBlue};
  blitter.Blit(*surface, nullptr, texels, copy);
  EXPECT_EQ(pixels[0], kRed);  // the kept image
  blitter.Forget(texels);
  blitter.Blit(*surface, nullptr, texels, copy);
  EXPECT_EQ(pixels[0], kBlue);
  SDL_FreeSurface(surface);
}

}  // namespace
