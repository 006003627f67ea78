#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/platform/Screen.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/world/Camera.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/ManagerTest.h"
#include "game/RegisterGameComponents.h"
#include "game/startup/localization/XmlLocalizationHelper.h"
#include "game/startup/ui/ConfirmFormData.h"
#include "game/startup/ui/UGuiGroupHelper.h"
#include "game/startup/ui/UIExtension.h"
#include "game/startup/ui/UiManager.h"
#include "support/ContentDir.h"
#include "support/ScopedEnv.h"

namespace {

using Engine::Color32;
using Framework::Language;
using QZ::Main::UIFormId;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

int Distance(Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// The pixel at x, y counted from the top, as in the saved picture (the
// buffer's rows run from the bottom).
Color32 At(const Engine::PixelBuffer& pixels, int x, int y) { return pixels.GetPixel(x, pixels.height - 1 - y); }

// The game's confirm form from the shipped template, table row, atlases and
// dictionaries, drawn offscreen at 540 x 960 (half the reference canvas) in
// English and in Arabic. The pictures go to the test's data folder and, when
// LUDO_SHOT_DIR is set, there as well, so that they can be looked at.
class ConfirmFormShot : public Testing::ManagerTest, public testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    ShippedTables();
    std::string error;
    device_ = Engine::SdlRenderDevice::Create({}, error);
    ASSERT_NE(device_, nullptr) << error;
    Engine::Screen::SetSize(kWidth, kHeight);
    Engine::AssetDatabase::SetRenderDevice(device_.get());
    QZ::Main::RegisterGameComponents(Engine::ComponentRegistry::Instance());
    Framework::FrameworkEntry::AddComponent<Framework::ObjectPoolManager>();
    QZ::GameEntryBase::SetEvent(Framework::FrameworkEntry::AddComponent<Framework::EventComponent>());
    QZ::GameEntryBase::SetResource(Framework::FrameworkEntry::AddComponent<Framework::ResourceComponent>());
    ui_ = Framework::FrameworkEntry::AddComponent<Framework::UIComponent>();
    ui_->SetUIGroupHelperFactory(
        [](Engine::GameObject& root) { return root.AddComponent<QZ::Main::UGuiGroupHelper>(); });
    const char* groups[] = {"Default", "Second", "Top", "Third"};
    for (int depth = 0; depth < 4; ++depth) ui_->AddUIGroup(groups[depth], depth);
    QZ::GameEntryBase::SetUI(ui_);
    localization_ = Framework::FrameworkEntry::AddComponent<Framework::LocalizationComponent>();
    localization_->SetLocalizationHelper(std::make_unique<QZ::Main::XmlLocalizationHelper>());
    QZ::GameEntryBase::SetLocalization(localization_);

    Engine::GameObject* go = Engine::GameObject::Create("Main Camera");
    go->transform()->SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<Engine::Camera>();
    camera->tag = Engine::Camera::kMainTag;
    camera->backgroundColor = Engine::Color(0.2f, 0.45f, 0.3f, 1.0f);
  }
  void TearDown() override {
    Engine::SceneRenderer::Instance().SetDevice(nullptr);
    Engine::AssetDatabase::UnloadAll();
    Engine::AssetDatabase::SetRenderDevice(nullptr);
    ManagerTest::TearDown();
  }

  void UseDictionary(Language language) {
    localization_->SetLanguage(language);
    std::ifstream in(Testing::ContentDir() / "Localization" / Framework::LanguageName(language) / "Dictionaries" /
                     "Default.xml");
    const std::string xml{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_TRUE(localization_->ParseData(std::string_view(xml)));
  }

  Engine::PixelBuffer Render(const std::string& file) {
    Engine::SceneRenderer::Instance().SetDevice(device_.get());
    Step();
    EXPECT_TRUE(device_->SavePng((dataDir->path() / file).string()));
    if (const char* shots = std::getenv("LUDO_SHOT_DIR")) {
      std::filesystem::create_directories(shots);
      EXPECT_TRUE(device_->SavePng((std::filesystem::path(shots) / file).string())) << shots;
    }
    return device_->ReadPixels();
  }

  // Pixels in the box that are far from the panel's cream: drawn text.
  static int Ink(const Engine::PixelBuffer& pixels, int x0, int y0, int x1, int y1) {
    int ink = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) ink += Distance(At(pixels, x, y), {0xFF, 0xF6, 0xE8, 255}) > 200;
    }
    return ink;
  }

  std::unique_ptr<Engine::SdlRenderDevice> device_;
  Framework::UIComponent* ui_ = nullptr;
  Framework::LocalizationComponent* localization_ = nullptr;
  Testing::ScopedEnv noDisplay_{"DISPLAY", std::nullopt};
};

TEST_P(ConfirmFormShot, NetworkRetryNoticeShowsPanelButtonsAndTexts) {
  ASSERT_NE(device_, nullptr);
  UseDictionary(GetParam());
  QZ::Main::UiManager::Instance().OpenUIForm(UIFormId::QZConfirmForm,
                                             QZ::Main::ConfirmFormData::CreateNetWorkRety([] {}));
  for (int frame = 0; frame < 10 && !QZ::Main::UIExtension::HasUIForm(ui_, UIFormId::QZConfirmForm); ++frame) Step();
  ASSERT_TRUE(QZ::Main::UIExtension::HasUIForm(ui_, UIFormId::QZConfirmForm));
  RunFor(0.6);  // the open animation
  const Engine::PixelBuffer pixels = Render("ConfirmForm-" + Framework::LanguageName(GetParam()) + ".png");

  // The 900 x 720 panel is 450 x 360 on screen around the centre; its
  // buttons sit 70 units above its bottom edge, 200 units left and right.
  EXPECT_LT(Distance(At(pixels, 270, 420), {0xFF, 0xF6, 0xE8, 255}), 40) << "cream panel";
  EXPECT_LT(Distance(At(pixels, 295, 600), {0xF0, 0xA8, 0x18, 255}), 120) << "yellow confirm button";
  EXPECT_LT(Distance(At(pixels, 95, 600), {0x4F, 0x8F, 0xD8, 255}), 120) << "blue cancel button";
  EXPECT_GT(Distance(At(pixels, 20, 20), {0xFF, 0xF6, 0xE8, 255}), 200) << "dimmed screen around it";
  EXPECT_GT(Ink(pixels, 80, 400, 460, 520), 200) << "the message is drawn";
}

TEST_P(ConfirmFormShot, RatingPromptShowsPanelStarsAndButton) {
  ASSERT_NE(device_, nullptr);
  UseDictionary(GetParam());
  QZ::Main::UiManager::Instance().OpenUIForm(UIFormId::ReviewForm);
  for (int frame = 0; frame < 10 && !QZ::Main::UIExtension::HasUIForm(ui_, UIFormId::ReviewForm); ++frame) Step();
  ASSERT_TRUE(QZ::Main::UIExtension::HasUIForm(ui_, UIFormId::ReviewForm));
  RunFor(0.6);
  const Engine::PixelBuffer pixels = Render("ReviewForm-" + Framework::LanguageName(GetParam()) + ".png");

  // The 900 x 760 panel is 450 x 380 on screen; the five lit stars sit in a
  // row 10 pixels below its centre, 75 pixels apart, the OK button below them
  // (its left part, clear of the label).
  for (int n = 1; n <= 5; ++n)
    EXPECT_LT(Distance(At(pixels, 270 + (n - 3) * 75, 490), {0xFF, 0xC1, 0x07, 255}), 120) << "lit star " << n;
  EXPECT_LT(Distance(At(pixels, 195, 612), {0xF0, 0xA8, 0x18, 255}), 120) << "yellow OK button";
  EXPECT_LT(Distance(At(pixels, 70, 540), {0xFF, 0xF6, 0xE8, 255}), 40) << "cream panel";
  EXPECT_GT(Ink(pixels, 80, 380, 460, 440), 100) << "the invitation is drawn";
}

TEST_P(ConfirmFormShot, ToastShowsItsLineOnADarkBar) {
  ASSERT_NE(device_, nullptr);
  UseDictionary(GetParam());
  QZ::Main::UiManager::Instance().OpenUIForm(UIFormId::MsgDialogForm, std::string("Saved. Saved. Saved."));
  for (int frame = 0; frame < 10 && !QZ::Main::UIExtension::HasUIForm(ui_, UIFormId::MsgDialogForm); ++frame) Step();
  ASSERT_TRUE(QZ::Main::UIExtension::HasUIForm(ui_, UIFormId::MsgDialogForm));
  const Engine::PixelBuffer pixels = Render("MsgDialogForm-" + Framework::LanguageName(GetParam()) + ".png");

  // The 900 x 140 bar is 450 x 70 on screen around the centre.
  EXPECT_LT(Distance(At(pixels, 55, 480), {0x0A, 0x18, 0x10, 255}), 60) << "dark bar";
  EXPECT_LT(Distance(At(pixels, 270, 400), {0x33, 0x73, 0x4C, 255}), 40) << "the screen above it is not dimmed";
  int white = 0;
  for (int y = 450; y < 510; ++y) {
    for (int x = 60; x < 480; ++x) white += Distance(At(pixels, x, y), {0xFF, 0xFF, 0xFF, 255}) < 120;
  }
  EXPECT_GT(white, 100) << "the line is drawn";
}

INSTANTIATE_TEST_SUITE_P(Languages, ConfirmFormShot, testing::Values(Language::English, Language::Arabic),
                         [](const testing::TestParamInfo<Language>& info) {
                           return Framework::LanguageName(info.param);
                         });

}  // namespace
