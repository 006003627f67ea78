/*
 * Draws the UI into a headless device and checks the counts and the clip rectangle it recorded,
 * with no pixels compared. DrawFrame wraps one complete frame, and the test calls it again after
 * adding a label to see the text counted.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

namespace {

class UiRender : public UiTesting::UiTest {
 protected:
  Engine::RenderStats DrawFrame() {
    device.BeginFrame(1080, 1920, Engine::Color::black());
    Engine::UiRenderer::Draw(device);
    // Copied while the frame is still open, so the result does not depend on what EndFrame does to
    // the device's counters.
    const Engine::RenderStats stats = device.stats();
    device.EndFrame();
    return stats;
  }
  Engine::HeadlessRenderDevice device;
};

TEST_F(UiRender, DrawsVisibleGraphicsCutToTheirMasks) {
  Engine::Canvas* canvas = MakeCanvas("C");
  MakeImage("Back", canvas->transform(), {0, 0}, {400, 400});
  Engine::RectTransform* clip = MakeRect("Clip", canvas->transform(), {0, 0}, {200, 100});
  clip->gameObject()->AddComponent<Engine::RectMask2D>();
  MakeImage("Row", clip, {0, 0}, {300, 300});
  Engine::RectTransform* faded = MakeRect("Faded", canvas->transform(), {0, 0}, {100, 100});
  faded->gameObject()->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.0f);
  MakeImage("Hidden", faded, {0, 0}, {50, 50});

  Engine::RenderStats stats = DrawFrame();
  // Back and Row are drawn, two triangles each. Clip has no graphic, and Hidden is left out
  // because its parent group has alpha 0.
  EXPECT_EQ(stats.drawCalls, 2);
  EXPECT_EQ(stats.triangles, 4);
  ASSERT_TRUE(device.lastDrawClip().has_value());
  // Row is drawn last, so this is Clip's rectangle in pixels: 540 - 100 = 440 and 960 - 50 = 910.
  EXPECT_EQ(*device.lastDrawClip(), Engine::Rect(440, 910, 200, 100));

  Engine::Text* label = MakeRect("Label", canvas->transform(), {0, 0}, {300, 50})->gameObject()->AddComponent<Engine::Text>();
  label->SetText("Roll");
  stats = DrawFrame();
  EXPECT_EQ(stats.textRuns, 1);
}

}  // namespace
