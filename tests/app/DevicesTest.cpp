#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <string>

#include "app/Devices.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "support/EngineTest.h"
#include "support/ScopedEnv.h"

namespace {

using Testing::ScopedEnv;

class DevicesTest : public Testing::EngineTest {
 protected:
  ScopedEnv display_{"DISPLAY", std::nullopt};
  ScopedEnv wayland_{"WAYLAND_DISPLAY", std::nullopt};
  ScopedEnv audio_{"SDL_AUDIODRIVER", "dummy"};
};

// Without a display SDL falls back on an invisible driver by itself; here
// it is steered there through its own hint (the real fall-back loads the
// GPU stack, which a leak checker then reports), SDL_VIDEODRIVER unset.
TEST_F(DevicesTest, WindowOnAnInvisibleDriverNobodyAskedForIsRefusedWithAMessageNamingHeadless) {
  ScopedEnv driver("SDL_VIDEODRIVER", std::nullopt);
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  App::Devices devices;
  std::string error;
  EXPECT_FALSE(devices.Open(App::Options{}, error));
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  EXPECT_EQ(devices.render(), nullptr);
  EXPECT_NE(error.find("--headless"), std::string::npos) << error;
}

TEST_F(DevicesTest, AnInvisibleDriverAskedForByNameOpensTheWindow) {
  ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
  App::Devices devices;
  std::string error;
  ASSERT_TRUE(devices.Open(App::Options{}, error)) << error;
  ASSERT_NE(devices.render(), nullptr);
  EXPECT_TRUE(devices.render()->isWindowed());
  EXPECT_NE(devices.events(), nullptr);
  EXPECT_NE(devices.audio(), nullptr);
}

TEST_F(DevicesTest, HeadlessRunsDrawOffscreenOnlyForAScreenshot) {
  App::Options options;
  options.headless = true;
  std::string error;
  App::Devices plain;
  ASSERT_TRUE(plain.Open(options, error));
  EXPECT_EQ(plain.render(), nullptr);
  EXPECT_FALSE(plain.SaveScreenshot("/nonexistent/shot.png"));

  options.screenshot = "shot.png";
  App::Devices shooting;
  ASSERT_TRUE(shooting.Open(options, error)) << error;
  ASSERT_NE(shooting.render(), nullptr);
  EXPECT_FALSE(shooting.render()->isWindowed());
  EXPECT_EQ(shooting.events(), nullptr);
}

}  // namespace
