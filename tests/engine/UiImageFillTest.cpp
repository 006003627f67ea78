/*
 * Tests the meshes that an image builds for its filled, simple and sliced types, without drawing
 * anything. An image of known size is set up on a canvas, PopulateMesh writes its vertices and
 * indices, and helpers reduce these to an area and a list of angles. The images filled here are
 * 200 x 200 and centred on the origin, so the full area is 40000 and the corners lie at 45 and 135
 * degrees on either side.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UIMesh.h"

namespace {

using Engine::Image;
using Engine::Vector2;

// Positive when b lies counter-clockwise from a, with y pointing up.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Signed area of the mesh: positive for counter-clockwise triangles.
float SignedArea(const Engine::UIMesh& mesh) {
  // Triangles that turn in opposite ways cancel out in this sum. A result equal to the whole
  // expected area therefore also speaks for a uniform winding.
  float area = 0.0f;
  // Written as i + 2 < size because the size is unsigned: size - 2 would wrap round for an empty
  // mesh.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vector2 a = mesh.vertices[mesh.indices[i]].position;
    const Vector2 b = mesh.vertices[mesh.indices[i + 1]].position;
    const Vector2 c = mesh.vertices[mesh.indices[i + 2]].position;
    area += Cross(b - a, c - a) * 0.5f;
  }
  return area;
}

// Angles in degrees (-180..180] of the rim vertices seen from the first vertex (the centre).
std::vector<float> RimAngles(const Engine::UIMesh& mesh) {
  std::vector<float> angles;
  // Needs at least one vertex, so callers check first that the mesh is not empty.
  const Vector2 center = mesh.vertices.front().position;
  for (size_t i = 1; i < mesh.vertices.size(); ++i) {
    const Vector2 d = mesh.vertices[i].position - center;
    // Rounding to whole degrees allows the lists to be compared exactly.
    const float angle = std::round(std::atan2(d.y, d.x) * Engine::Mathf::Rad2Deg);
    // atan2 may give -180 or 180 for a point straight to the left, depending on the sign of a tiny
    // or zero y; both are reported as 180.
    angles.push_back(angle == -180.0f ? 180.0f : angle);
  }
  return angles;
}

class UiImageFill : public UiTesting::UiTest {
 protected:
  // Makes a new canvas and image in each call, so settings from one case do not carry over into
  // the next.
  Image* MakeFilled(Image::FillMethod method, int origin, bool clockwise, float amount) {
    Image* image = MakeImage("Ring", MakeCanvas("C")->transform(), {0, 0}, {200, 200});
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(method);
    image->SetFillOrigin(origin);
    image->SetFillClockwise(clockwise);
    image->SetFillAmount(amount);
    return image;
  }
  // Starts from an empty mesh each time, so the counts belong to this call alone.
  static Engine::UIMesh MeshOf(const Image& image) {
    Engine::UIMesh mesh;
    image.PopulateMesh(mesh);
    return mesh;
  }
};

TEST_F(UiImageFill, RadialFromTheBottomClockwise) {
  struct Case {
    float amount;
    int triangles;
    float area;
    std::vector<float> angles;  // rim, in sweep order
  };
  // A quarter turn clockwise from the bottom goes over the lower-left corner to the left side:
  // three rim points, two triangles, 40000 / 4 = 10000. The full turn passes all four corners and
  // comes back to the bottom, which makes six rim points and five triangles.
  const Case cases[] = {
      {0.0f, 0, 0.0f, {}},
      {0.25f, 2, 10000.0f, {-90, -135, 180}},
      {1.0f, 5, 40000.0f, {-90, -135, 135, 45, -45, -90}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    const Engine::UIMesh mesh = MeshOf(*MakeFilled(Image::FillMethod::Radial360, 0, true, c.amount));
    EXPECT_EQ(mesh.triangleCount(), c.triangles);
    // Clockwise sweep: every triangle turns the same (clockwise) way.
    EXPECT_NEAR(-SignedArea(mesh), c.area, 0.5f);
    // With nothing filled there is no centre vertex to look at.
    if (c.triangles > 0) {
      EXPECT_EQ(mesh.vertices.front().position, Vector2(0, 0));
      EXPECT_EQ(RimAngles(mesh), c.angles);
    }
  }
}

TEST_F(UiImageFill, RadialCounterClockwiseFromTheTopAndOtherMethods) {
  Engine::UIMesh mesh =
      MeshOf(*MakeFilled(Image::FillMethod::Radial360, static_cast<int>(Image::Origin360::Top), false, 0.25f));
  // The sign is not flipped here, as this sweep runs counter-clockwise: from the top over the
  // upper-left corner to the left side.
  EXPECT_NEAR(SignedArea(mesh), 10000.0f, 0.5f);
  EXPECT_EQ(RimAngles(mesh), (std::vector<float>{90, 135, 180}));

  // A half pie from the bottom edge centre, a quarter of it filled.
  mesh = MeshOf(*MakeFilled(Image::FillMethod::Radial180, static_cast<int>(Image::Origin180::Bottom), false, 0.5f));
  // An amount of 0.5 sweeps 90 of the 180 degrees, up to the vertical centre line: 100 x 200 =
  // 20000.
  EXPECT_NEAR(SignedArea(mesh), 20000.0f, 0.5f);

  // A quarter pie from the lower-left corner, filled halfway: half the square.
  mesh =
      MeshOf(*MakeFilled(Image::FillMethod::Radial90, static_cast<int>(Image::Origin90::BottomLeft), true, 0.5f));
  // The sweep stops at 45 degrees, on the diagonal of the square. Just the size of the area is
  // checked here, not the winding.
  EXPECT_NEAR(std::fabs(SignedArea(mesh)), 20000.0f, 0.5f);
}

TEST_F(UiImageFill, BarFillsFromTheirOrigin) {
  Image* image = MakeFilled(Image::FillMethod::Horizontal, 0, true, 0.3f);
  Engine::UIMesh mesh = MeshOf(*image);
  ASSERT_EQ(mesh.vertices.size(), 4u);
  // Vertices 0 and 2 are opposite corners of the quad, lower left and upper right. The bar ends at
  // -100 + 0.3 * 200 = -40, and the texture is cut at the same 0.3 instead of being squeezed.
  EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, -100.0f);
  EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, -40.0f);
  EXPECT_FLOAT_EQ(mesh.vertices[2].uv.x, 0.3f);

  image->SetFillMethod(Image::FillMethod::Vertical);
  image->SetFillOrigin(static_cast<int>(Image::OriginVertical::Top));
  mesh = MeshOf(*image);
  // The amount of 0.3 is kept from before. Filled from the top, the bar is 60 high and starts at
  // 100 - 60 = 40.
  EXPECT_FLOAT_EQ(mesh.vertices[0].position.y, 40.0f);
  EXPECT_FLOAT_EQ(mesh.vertices[2].position.y, 100.0f);
}

TEST_F(UiImageFill, FillAmountIsClamped) {
  // Values outside 0 to 1 are cut to the nearer end when they are set, so reading the amount back
  // gives the cut value.
  Image* image = MakeFilled(Image::FillMethod::Radial360, 0, true, 3.0f);
  EXPECT_EQ(image->fillAmount(), 1.0f);
  image->SetFillAmount(-1.0f);
  EXPECT_EQ(image->fillAmount(), 0.0f);
}

TEST_F(UiImageFill, NativeSizeAspectAndSlicesFollowTheSprite) {
  Engine::Texture texture(256, 128);
  const auto sprite = Engine::Sprite::Create(&texture, {0, 0, 64, 32}, {0.5f, 0.5f}, 200.0f, {8, 8, 8, 8});
  Image* image = MakeImage("Icon", MakeCanvas("C")->transform(), {0, 0}, {200, 200});
  // The image gets a plain pointer, so the sprite has to stay alive while meshes are built from
  // it.
  image->SetSprite(sprite.get());

  // 200 sprite pixels per unit over the canvas's 100: half the pixel size.
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(32, 16));

  image->rectTransform()->SetSizeDelta({200, 200});
  image->SetPreserveAspect(true);
  Engine::UIMesh mesh = MeshOf(*image);
  // The sprite is twice as wide as high, so the full width of 200 leaves a height of 100, centred
  // from -50 to 50.
  EXPECT_EQ(mesh.vertices[0].position, Vector2(-100, -50));
  EXPECT_EQ(mesh.vertices[2].position, Vector2(100, 50));
  // The sprite takes 64 of the texture's 256 pixels in width: 64 / 256 = 0.25.
  EXPECT_FLOAT_EQ(mesh.vertices[2].uv.x, 0.25f);

  image->SetType(Image::Type::Sliced);
  mesh = MeshOf(*image);
  // Nine slices of two triangles each; leaving out the centre below takes away two.
  EXPECT_EQ(mesh.triangleCount(), 18);
  // The corner starts at -100 in y as well, so the sliced type fills the whole rect even though
  // the aspect setting is still on.
  EXPECT_EQ(mesh.vertices[2].position, Vector2(-96, -96));  // the corner slice keeps 8 px / 2
  image->SetFillCenter(false);
  EXPECT_EQ(MeshOf(*image).triangleCount(), 16);
}

}  // namespace
