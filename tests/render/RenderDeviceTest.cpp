/*
 * Checks the render device that draws nothing but keeps count: what it accepts, what it refuses
 * with a log entry, and which clip rectangle and clear colour it remembers. The tests call the
 * device directly, without a scene, and read the result from its statistics and from the captured
 * log.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/render/HeadlessRenderDevice.h"
#include "support/EngineTest.h"

namespace {

using Engine::Color;
using Engine::HeadlessRenderDevice;
using Engine::LogType;
using Engine::Rect;
using Engine::RenderVertex;

// gtest builds a new fixture for each test, so the device starts with no textures, no clip
// rectangles and counters at zero.
class RenderHeadlessTest : public Testing::EngineTest {
 protected:
  HeadlessRenderDevice device;
};

TEST_F(RenderHeadlessTest, CountsDrawsAndDropsBadOnesWithAnError) {
  const std::vector<uint8_t> pixels(2 * 2 * 4, 255);
  const auto texture = device.CreateTexture(2, 2, pixels);
  ASSERT_TRUE(texture);
  device.BeginFrame(100, 50, Color::black());
  device.DrawQuad(Rect(0, 0, 10, 10), Color::red());
  device.DrawQuad(Rect(0, 0, 10, 10), Color::white(), texture.id);
  const std::array<RenderVertex, 3> triangle{};
  // Three vertices allow the indices 0 to 2, so 3 is the first one out of range.
  const std::array<int, 3> outside{0, 1, 3};
  device.DrawGeometry(0, triangle, outside);                   // index past the vertices
  device.DrawGeometry(texture.id + 7, triangle);                // unknown texture
  device.DrawGeometry(0, std::span(triangle).first(2));         // not a triangle list
  // Only the two quads count, at two triangles each. The refused calls leave both numbers alone
  // and log one error apiece; with the late quad below that makes four.
  EXPECT_EQ(device.stats().drawCalls, 2);
  EXPECT_EQ(device.stats().triangles, 4);
  device.EndFrame();
  device.DrawQuad(Rect(0, 0, 1, 1), Color::red());              // outside a frame
  EXPECT_EQ(device.stats().drawCalls, 2);
  EXPECT_EQ(logs->Count(LogType::Error), 4);
}

TEST_F(RenderHeadlessTest, ClipRectanglesIntersectAndUnwind) {
  device.BeginFrame(100, 100, Color::black());
  device.PushClipRect(Rect(0, 0, 50, 50));
  device.PushClipRect(Rect(25, 40, 50, 50));
  // The overlap of x 0..50 with 25..75 and of y 0..50 with 40..90, which is 25 wide and 10 high.
  EXPECT_EQ(device.clipRect(), Rect(25, 40, 25, 10));
  device.PushClipRect(Rect(80, 80, 5, 5));
  // Rectangles that do not meet give an empty clip, not a missing one: a missing clip would mean
  // no limit at all.
  EXPECT_EQ(device.clipRect()->width * device.clipRect()->height, 0.0f);
  device.PopClipRect();
  device.DrawQuad(Rect(0, 0, 1, 1), Color::red());
  EXPECT_EQ(device.lastDrawClip(), Rect(25, 40, 25, 10));
  device.EndFrame();  // two left pushed: warned and dropped
  EXPECT_FALSE(device.clipRect().has_value());
  // One warning covers both leftover rectangles.
  EXPECT_EQ(logs->Count(LogType::Warning, "not popped"), 1);
}

TEST_F(RenderHeadlessTest, ReadsBackTheClearColourOfTheLastFrame) {
  EXPECT_TRUE(device.ReadPixels().empty());
  device.BeginFrame(4, 3, Color(0, 0, 1, 1));
  device.EndFrame();
  const auto pixels = device.ReadPixels();
  EXPECT_EQ(pixels.width, 4);
  EXPECT_EQ(pixels.height, 3);
  // The last column and row of the 4 x 3 frame.
  EXPECT_EQ(pixels.GetPixel(3, 2), Engine::Color32(0, 0, 255, 255));
  EXPECT_FALSE(device.SavePng((dataDir->path() / "shot.png").string()));
}

TEST_F(RenderHeadlessTest, MissingOrBrokenImageGivesNoTexture) {
  EXPECT_FALSE(device.LoadTexture((dataDir->path() / "missing.png").string()));
  // 2 x 2 RGBA pixels need 16 bytes, so 3 are refused.
  EXPECT_FALSE(device.CreateTexture(2, 2, std::vector<uint8_t>(3)));
  EXPECT_EQ(device.textureCount(), 0u);
  EXPECT_EQ(logs->Count(LogType::Error), 2);
}

}  // namespace
