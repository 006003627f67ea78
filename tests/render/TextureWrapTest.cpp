/*
 * Sends a textured quad with coordinates beyond 0..1 through WrapTextureCoordinates and checks the
 * geometry that comes back. The function rewrites the vertex and index lists in place, so the test
 * reads its results from the lists it passed in. Range, total area and triangle count are checked
 * together, since a cut could satisfy one of them and still spoil another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/TextureWrap.h"

namespace {

using Engine::RenderVertex;
using Engine::TextureWrap;

struct WrapCase {
  const char* name;
  float uvOffset;  // added to both coordinates of a 100 x 100 quad showing uv 0..scale
  float uvScale;
  TextureWrap wrap;
  // An upper bound, not an exact count. The quad starts as two triangles, so 2 means it must not
  // be cut at all.
  size_t maxTriangles;
};

// Adds absolute areas, so the winding of a triangle does not matter. An overlap counts twice and a
// gap not at all, and either moves the sum away from the quad's area.
float Area(const std::vector<RenderVertex>& v, const std::vector<int>& indices) {
  float area = 0.0f;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const auto& a = v[static_cast<size_t>(indices[i])].position;
    const auto& b = v[static_cast<size_t>(indices[i + 1])].position;
    const auto& c = v[static_cast<size_t>(indices[i + 2])].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

class SceneRenderTextureWrap : public testing::TestWithParam<WrapCase> {};

// Every vertex handed on is inside 0..1 (backends refuse the whole call
// otherwise), the pieces still cover the quad exactly, and the cost stays bounded.
TEST_P(SceneRenderTextureWrap, CoordinatesEndInRangeAndThePiecesCoverTheQuad) {
  const WrapCase& c = GetParam();
  const float lo = c.uvOffset;
  const float hi = c.uvOffset + c.uvScale;
  std::vector<RenderVertex> vertices = {{{0, 0}, {}, {lo, lo}}, {{0, 100}, {}, {lo, hi}},
                                        {{100, 100}, {}, {hi, hi}}, {{100, 0}, {}, {hi, lo}}};
  std::vector<int> indices = {0, 1, 2, 2, 3, 0};
  Engine::WrapTextureCoordinates(vertices, indices, c.wrap);

  for (const RenderVertex& v : vertices) {
    ASSERT_TRUE(v.uv.x >= 0.0f && v.uv.x <= 1.0f && v.uv.y >= 0.0f && v.uv.y <= 1.0f) << v.uv.x << "," << v.uv.y;
  }
  // One part in ten thousand leaves room for float rounding at the cuts.
  EXPECT_NEAR(Area(vertices, indices), 100.0f * 100.0f, 1.0f);
  EXPECT_LE(indices.size() / 3, c.maxTriangles);
}

// A half shift spans 0.5..1.5 and crosses one tile edge per axis, giving 2 x 2 cells. The negative
// case spans -3.25..-0.25 and crosses three, giving 4 x 4 cells, and 64 allows four triangles for
// each. Clamp spans -1..2, which makes 3 x 3 cells and a bound of 36. Around 1.0e7 a float can
// only hold whole numbers, so fractions are lost there. 5000 tiles per axis would mean 25 million
// cells, so that quad has to stay whole and still end up in range.
INSTANTIATE_TEST_SUITE_P(
    SceneRender, SceneRenderTextureWrap,
    testing::Values(WrapCase{"InRangeUntouched", 0.0f, 1.0f, TextureWrap::Repeat, 2},
                    WrapCase{"RepeatHalfShift", 0.5f, 1.0f, TextureWrap::Repeat, 16},
                    WrapCase{"RepeatNegativeTiles", -3.25f, 3.0f, TextureWrap::Repeat, 64},
                    WrapCase{"RepeatFarAway", 1.0e7f, 2.0f, TextureWrap::Repeat, 64},
                    WrapCase{"RepeatTooManyTiles", 0.0f, 5000.0f, TextureWrap::Repeat, 2},
                    WrapCase{"ClampBothSides", -1.0f, 3.0f, TextureWrap::Clamp, 36}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

}  // namespace
