/*
 * Opens lobby dialogs with prepared data, draws them on an offscreen SDL device and compares
 * single pixels with expected colours. A test first sets up the state its dialog shows, opens the
 * form, then calls Shot, which lets the animations finish before it draws, saves and returns the
 * picture. Look then checks a list of probes given in canvas coordinates. The SDL device is shared
 * by the asset database, which gets it in SetUp, and the scene renderer, which gets it in Shot;
 * TearDown detaches both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/scene/RectTransform.h"
#include "game/LobbyDialogTest.h"
#include "game/economy/AssetFormData.h"
#include "game/economy/AssetSelectFormData.h"
#include "game/economy/TaskManager.h"
#include "game/lobby/GuideManager.h"
#include "game/lobby/PropData.h"
#include "render/PixelAssertions.h"
#include "render/SaveShot.h"

namespace {

using namespace QZ::Main;

// The picture has the size of the reference canvas, so one canvas unit is one pixel. At scales
// from these constants, so the probes keep their canvas coordinates if the size changes.
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// The reward, prop and task dialogs drawn offscreen from their templates and
// the built atlases, looked at in a few known places (points on the 1080 x
// 1920 reference canvas, origin at the centre, y up). Pictures go to the
// test's data folder and, when LUDO_SHOT_DIR is set, there too.
class LobbyDialogShot : public Testing::LobbyDialogTest {
 protected:
  // scaledCanvas is set before the base SetUp so that its value is in place when that runs. The
  // asset database gets the device before any test opens a form. If the device can't be created,
  // the ASSERT leaves SetUp early and gtest skips the test body, but TearDown still runs.
  void SetUp() override {
    scaledCanvas = true;
    LobbyDialogTest::SetUp();
    std::string error;
    device_ = Engine::SdlRenderDevice::Create({}, error);
    ASSERT_NE(device_, nullptr) << error;
    Engine::AssetDatabase::SetRenderDevice(device_.get());
    camera->backgroundColor = Engine::Color(0.1f, 0.1f, 0.12f, 1.0f);
    Veteran();
  }
  // The renderer lets go of the device first, then the assets are unloaded while the database
  // still has it, and only then is it taken away. device_ itself is destroyed later, with the
  // fixture, so it is valid throughout.
  void TearDown() override {
    Engine::SceneRenderer::Instance().SetDevice(nullptr);
    Engine::AssetDatabase::UnloadAll();
    Engine::AssetDatabase::SetRenderDevice(nullptr);
    LobbyDialogTest::TearDown();
  }

  // The second of running time carries the form past its opening animation. The device is attached
  // only afterwards, so the Step that follows is the one that draws the settled frame.
  Engine::PixelBuffer Shot(const std::string& file) {
    RunFor(1.0);
    Engine::SceneRenderer::Instance().SetDevice(device_.get());
    Step();
    Engine::PixelBuffer pixels = device_->ReadPixels();
    Testing::SaveShot(*device_, dataDir->path(), file);
    return pixels;
  }
  // Shifts the origin from the centre to the lower left corner: (-380, 0) becomes pixel (160,
  // 960). No flip is needed, as canvas y and the buffer's rows both run upwards. Fractions are cut
  // off, so y -67.5 reads row 892. Points must stay within -540..540 and -960..960, upper ends
  // excluded.
  static Engine::Color32 At(const Engine::PixelBuffer& pixels, float x, float y) {
    const int px = static_cast<int>((x + 540.0f) * kWidth / 1080.0f);
    const int py = static_cast<int>((y + 960.0f) * kHeight / 1920.0f);
    return pixels.GetPixel(px, py);
  }

  struct Probe {
    const char* name;
    float x, y;
    Engine::Color32 colour;
    int tolerance;
  };
  // Uses EXPECT, so one wrong probe doesn't hide the others; the message gives the colour that was
  // found.
  static void Look(const Engine::PixelBuffer& pixels, std::initializer_list<Probe> probes) {
    for (const Probe& p : probes) {
      const Engine::Color32 c = At(pixels, p.x, p.y);
      EXPECT_TRUE(Testing::Near(c, p.colour, p.tolerance))
          << p.name << ": " << int(c.r) << "," << int(c.g) << "," << int(c.b);
    }
  }

  std::unique_ptr<Engine::SdlRenderDevice> device_;
};

TEST_F(LobbyDialogShot, TheRewardChoiceDialog) {
  ASSERT_TRUE(OpenForm<Engine::Component>(UIFormId::AssetSelectForm,
                                          std::any(AssetSelectFormData::Create("Achievement", "Achievement", "AchievementAd", 0))));
  const Engine::PixelBuffer pixels = Shot("reward_choice.png");
  // A native advert is held (the editor's stand-in), so the content sits 100 above the centre.
  Look(pixels, {{"the cream panel", -380, 0, {0xFF, 0xF6, 0xE8, 255}, 30},
                {"the green advert button", -150, -190, {0x43, 0xA0, 0x47, 255}, 50},
                {"the yellow normal button", -260, -330, {0xF0, 0xA8, 0x18, 255}, 50},
                {"the red advert mark", -255, -140, {0xE5, 0x39, 0x35, 255}, 40}});
}

TEST_F(LobbyDialogShot, TheGuideOverlayFramesItsTargetOverTheDialog) {
  auto* dialog = OpenForm<Engine::Component>(
      UIFormId::AssetSelectForm, std::any(AssetSelectFormData::Create("Achievement", "Achievement", "AchievementAd", 0)));
  ASSERT_TRUE(dialog);
  RunFor(1.0);  // the dialog's opening scale is over
  // The path follows the template's object names. If the button isn't there or has no
  // RectTransform, the cast gives null and the ASSERT below stops the test before the position is
  // read.
  Engine::Ref<Engine::RectTransform> target(
      dynamic_cast<Engine::RectTransform*>(dialog->transform()->Find("Content/ButtonArea/AdGetBtn")));
  ASSERT_TRUE(target);
  // An offset in world units, not canvas units: one to the right and half a unit down from the
  // button, which takes the finger away from the frame and over the neighbouring button.
  const Engine::Vector3 finger = target->position() + Engine::Vector3(1.0f, -0.5f, 0.0f);
  // GuideManager is a singleton with a queue, so guides left from elsewhere are dropped first;
  // otherwise one of them could be shown instead of this one.
  GuideManager::Instance().ClearQueue();
  GuideManager::Instance().AddGuide(std::make_shared<GuideFormData>(1, target, finger, "", true));
  ASSERT_TRUE(OpenForm<Engine::Component>(UIFormId::GuideForm, std::any(true)));
  const Engine::PixelBuffer pixels = Shot("guide.png");
  // The overlay lies over the dialog: its frame and finger are not covered by it.
  Look(pixels, {{"the frame's top edge", -144, -67.5f, {0xFF, 0xD5, 0x4A, 255}, 30},
                {"the frame's left edge", -293.5f, -141, {0xFF, 0xD5, 0x4A, 255}, 30},
                {"the finger over the normal button", 73, -253, {0xFF, 0xE0, 0xBD, 255}, 30}});
  // The queued guide refers to a button of this test's dialog, so it must not stay behind for
  // later tests.
  GuideManager::Instance().ClearQueue();
}

// Three computer wins complete the first task and leave the second untouched, so one picture shows
// both states. Rows are about 210 units apart: the claim button at y 470 and the go button at 260,
// the full bar at 451 and the empty one at 240.
TEST_F(LobbyDialogShot, TheTaskList) {
  for (int win = 0; win < 3; ++win) TaskManager::Instance().AddTaskCount(TaskType::Computer);
  ASSERT_TRUE(OpenForm<Engine::Component>(UIFormId::TaskForm));
  const Engine::PixelBuffer pixels = Shot("task_list.png");
  Look(pixels, {{"the orange title ribbon", -300, 680, {0xF0, 0x7C, 0x1E, 255}, 70},
                {"the first task's green claim button", 310, 470, {0x43, 0xA0, 0x47, 255}, 50},
                {"the second task's yellow go button", 310, 260, {0xF0, 0xA8, 0x18, 255}, 50},
                {"the first task's full progress bar", 90, 451, {0x7C, 0xD3, 0x4A, 255}, 50},
                {"the second task's empty progress bar", 90, 240, {0x8A, 0x5A, 0x2B, 255}, 50},
                {"the blue back button", -150, -650, {0x4F, 0x8F, 0xD8, 255}, 50}});
}

// Three wins reach the first achievement's goal but not the second's, so the first row offers a
// claim and the second, 210 units lower, still shows go. The claim button is probed further left
// than in the task list, at x 220.
TEST_F(LobbyDialogShot, TheAchievementList) {
  for (int win = 0; win < 3; ++win) TaskManager::Instance().AddAchieveCount(AchieveType::GameWin);
  ASSERT_TRUE(OpenForm<Engine::Component>(UIFormId::AchieveForm));
  const Engine::PixelBuffer pixels = Shot("achievement_list.png");
  Look(pixels, {{"the orange title ribbon", -300, 680, {0xF0, 0x7C, 0x1E, 255}, 70},
                {"the first achievement's golden trophy", -361, 525, {0xFF, 0xC1, 0x07, 255}, 40},
                {"the first achievement's green claim button", 220, 500, {0x43, 0xA0, 0x47, 255}, 50},
                {"the first achievement's full progress bar", 90, 451, {0x7C, 0xD3, 0x4A, 255}, 50},
                {"the second achievement's yellow go button", 310, 290, {0xF0, 0xA8, 0x18, 255}, 50},
                {"the blue back button", -150, -650, {0x4F, 0x8F, 0xD8, 255}, 50}});
}

// Two different props stand side by side, so the dice is looked for left of the centre and the
// shield right of it.
TEST_F(LobbyDialogShot, ThePropOffer) {
  const std::vector<PropData> props{{PropType::LuckyLudo, 1}, {PropType::Shield, 1}};
  ASSERT_TRUE(OpenForm<Engine::Component>(
      UIFormId::PropGetForm, std::any(PropGetFormData::Create(props, "Lucky props", "Watch", "No", nullptr, nullptr, true))));
  const Engine::PixelBuffer pixels = Shot("prop_offer.png");
  Look(pixels, {{"the golden lucky dice", -140, 70, {0xFF, 0xD5, 0x4A, 255}, 50},
                {"the blue shield", 145, 90, {0x40, 0x9E, 0xED, 255}, 60},
                {"the green advert button", -150, -230, {0x43, 0xA0, 0x47, 255}, 50}});
}

TEST_F(LobbyDialogShot, TheReceiveDialog) {
  AssetFormData claim = AssetFormData::GetAssetFormData("Bubble", "Bubble", "", true, AssetReceiveType::ShowReceiveForm, 10014);
  // Type and amount are set by hand after the call, so the dialog shows a fixed reward whatever
  // GetAssetFormData filled in.
  claim.assetType = AssetType::HongBao;
  claim.prizeAmount = 1500;
  ASSERT_TRUE(OpenForm<Engine::Component>(UIFormId::AssetReceiveForm, std::any(AssetReceiveFormData{claim, -5})));
  const Engine::PixelBuffer pixels = Shot("reward_receive.png");
  // The held native advert lifts the content to 150 above the centre.
  Look(pixels, {{"the cream panel", -380, 150, {0xFF, 0xF6, 0xE8, 255}, 30},
                {"the green receive button", -200, -180, {0x43, 0xA0, 0x47, 255}, 50}});
}

TEST_F(LobbyDialogShot, ThePropReceipt) {
  // The amounts differ, two dice and one shield, but the probes check only the icons and the panel
  // around them, not the numbers.
  const std::vector<PropData> props{{PropType::LuckyLudo, 2}, {PropType::Shield, 1}};
  ASSERT_TRUE(OpenForm<Engine::Component>(UIFormId::PropReceiveForm, std::any(PropReceiveFormData{props, nullptr, false})));
  const Engine::PixelBuffer pixels = Shot("prop_receipt.png");
  Look(pixels, {{"the orange title ribbon", -355, 353, {0xF0, 0x7C, 0x1E, 255}, 70},
                {"the golden lucky dice", -144, 43, {0xFF, 0xD5, 0x4A, 255}, 50},
                {"the blue shield", 106, 100, {0x40, 0x9E, 0xED, 255}, 60},
                {"the cream panel", -342, -161, {0xFF, 0xF6, 0xE8, 255}, 30},
                {"the green get button", -144, -326, {0x43, 0xA0, 0x47, 255}, 50}});
}

// The test grants no Shield before it opens the question, and that is the state in which the yes
// button carries the advert mark. The mark is probed at x 70, well left of the button's own probe
// at 330, so the two colours can't be mixed up.
TEST_F(LobbyDialogShot, ThePropQuestionWithoutStockShowsTheAdvertMark) {
  ASSERT_TRUE(OpenForm<Engine::Component>(UIFormId::PropUseForm,
                                          std::any(PropUseFormData::Create(PropType::Shield, "Protect your piece?", nullptr, nullptr))));
  const Engine::PixelBuffer pixels = Shot("prop_question.png");
  Look(pixels, {{"the blue no button", -330, -280, {0x4F, 0x8F, 0xD8, 255}, 50},
                {"the green yes button", 330, -300, {0x43, 0xA0, 0x47, 255}, 50},
                {"the red advert mark", 70, -280, {0xE5, 0x39, 0x35, 255}, 40}});
}

}  // namespace
