#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/Devices.h"
#include "app/FrameLoop.h"
#include "engine/platform/Application.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "runtime/RuntimeTest.h"
#include "support/ContentDir.h"
#include "support/ScopedEnv.h"

namespace {

// ludo's own frame loop on the shipped content, drawing offscreen as a
// headless run with a screenshot does.
class FrameLoopTest : public Testing::RuntimeTest {
 protected:
  Testing::ScopedEnv display_{"DISPLAY", std::nullopt};
};

// A fresh install runs into the tutorial match; its screen's pictures come
// from the content's atlases.
TEST_F(FrameLoopTest, TheMatchScreenIsDrawnWithItsPictures) {
  Engine::Application::SetContentPath(Testing::ContentDir().string());
  App::Options options;
  options.headless = true;
  options.frames = 400;
  options.screenshot = (dataDir->path() / "tutorial.png").string();
  App::Devices devices;
  std::string error;
  ASSERT_TRUE(devices.Open(options, error)) << error;
  ASSERT_TRUE(App::RunFrameLoop(options, devices, error)) << error;
  const Engine::PixelBuffer pixels = devices.render()->ReadPixels();
  // The blue shield button on the right, above the bottom row (rows run
  // from the bottom of the buffer).
  const Engine::Color32 shield =
      pixels.GetPixel(pixels.width * 490 / 540, pixels.height - 1 - pixels.height * 745 / 960);
  EXPECT_GT(shield.b, 150) << int(shield.r) << " " << int(shield.g) << " " << int(shield.b);
  EXPECT_LT(shield.r, 150) << "a picture drawn as a plain white box";
  App::EndRun();
}

}  // namespace
