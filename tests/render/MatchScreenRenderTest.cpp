#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "game/MatchScreenTest.h"
#include "game/match/ui/ResultForm.h"
#include "game/match/ui/ResultFormData.h"
#include "game/startup/ui/UiManager.h"
#include "render/PixelAssertions.h"
#include "render/SaveShot.h"

namespace {

using namespace QZ::Main;

// The reference canvas at its own size (the engine's default screen).
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// The match screens drawn offscreen from the real templates and the built
// atlases, looked at in a few known places. Screen points are given on the
// 1080 x 1920 reference canvas (origin at the centre, y up), as the templates
// place their elements. Pictures go to the test's data folder and, when
// LUDO_SHOT_DIR is set, there too.
class MatchScreenShot : public Testing::MatchScreenTest {
 protected:
  void SetUp() override {
    scaledCanvas = true;
    MatchScreenTest::SetUp();
    std::string error;
    device_ = Engine::SdlRenderDevice::Create({}, error);
    ASSERT_NE(device_, nullptr) << error;
    Engine::AssetDatabase::SetRenderDevice(device_.get());
    camera->backgroundColor = Engine::Color(0.1f, 0.1f, 0.12f, 1.0f);
    ChessLogic::SetAnimated(false);
  }
  void TearDown() override {
    ChessLogic::SetAnimated(true);
    Engine::SceneRenderer::Instance().SetDevice(nullptr);
    Engine::AssetDatabase::UnloadAll();
    Engine::AssetDatabase::SetRenderDevice(nullptr);
    MatchScreenTest::TearDown();
  }

  Engine::PixelBuffer Render() {
    Engine::SceneRenderer::Instance().SetDevice(device_.get());
    Step();
    return device_->ReadPixels();
  }
  void Save(const std::string& file) {
    Testing::SaveShot(*device_, dataDir->path(), file);
  }
  // The pixel at a point of the reference canvas.
  static Engine::Color32 At(const Engine::PixelBuffer& pixels, float x, float y) {
    const int px = static_cast<int>((x + 540.0f) * kWidth / 1080.0f);
    const int py = static_cast<int>((y + 960.0f) * kHeight / 1920.0f);
    return pixels.GetPixel(px, py);
  }

  std::unique_ptr<Engine::SdlRenderDevice> device_;
};

// A four-side Local match as it opens: the player's dice button with the
// face of 1 on the lower left, the other seats' heads, the board between.
TEST_F(MatchScreenShot, TheMatchScreenAtTheStartOfAFourSideMatch) {
  Veteran();
  GameManager::Instance().SetGameData(CreateGameData(GameMode::Local, ChessTeam::Blue, MapSize::Normal, 4, 4, 0));
  GameManager::Instance().CreateGame();
  ASSERT_TRUE(WaitForForm());
  Step(3);
  const Engine::PixelBuffer pixels = Render();
  Save("match_screen_start.png");
  struct Probe {
    const char* name;
    float x, y;
    Engine::Color32 colour;
    int tolerance;
  };
  const Probe probes[] = {
      {"the red pip of the player's dice", -180, -700, {0xD6, 0x28, 0x28, 255}, 40},
      {"the ivory face beside the pip", -205, -700, {0xF6, 0xF6, 0xF1, 255}, 30},
      {"the player's full turn ring", -370, -603, {0x7C, 0xFC, 0x4A, 255}, 40},
      {"no dice button on a waiting seat", -180, 760, {0x1A, 0x1A, 0x1F, 255}, 8},
      {"the blue base at the lower left of the board", -490, -200, {0x33, 0x6B, 0xB5, 255}, 30},
  };
  for (const Probe& p : probes) EXPECT_TRUE(Testing::Near(At(pixels, p.x, p.y), p.colour, p.tolerance)) << p.name;
}

// The result screen over the board: the red title bar and the green More
// and blue Home buttons.
TEST_F(MatchScreenShot, TheResultScreen) {
  Veteran();
  GameManager::Instance().SetGameData(CreateGameData(GameMode::Quick, ChessTeam::Blue, MapSize::Min, 2, 4, 200));
  UiManager::Instance().OpenUIForm(UIFormId::ResultForm, std::any(ResultFormData::Create(1, 2, 1)));
  Step(5);
  RunFor(1.0);
  const Engine::PixelBuffer pixels = Render();
  Save("result_screen.png");
  EXPECT_TRUE(Testing::Near(At(pixels, -360, 560), {0xE5, 0x39, 0x35, 255}, 40)) << "title bar";
  EXPECT_TRUE(Testing::Near(At(pixels, -380, -520), {0x43, 0xA0, 0x47, 255}, 40)) << "More button";
  EXPECT_TRUE(Testing::Near(At(pixels, 380, -520), {0x1E, 0x88, 0xE5, 255}, 40)) << "Home button";
}

}  // namespace
