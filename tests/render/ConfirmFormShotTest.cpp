#include <gtest/gtest.h>

#include <string>

#include "game/startup/ui/ConfirmFormData.h"
#include "render/FormShot.h"

namespace {

using Engine::Color32;
using Framework::Language;
using QZ::Main::UIFormId;
using Testing::At;
using Testing::Distance;

// The confirm form, the rating prompt and the toast in English and in Arabic.
class ConfirmFormShot : public Testing::FormShot, public testing::WithParamInterface<Language> {
 protected:
  // Pixels in the box that are far from the panel's cream: drawn text.
  static int Ink(const Engine::PixelBuffer& pixels, int x0, int y0, int x1, int y1) {
    return Testing::Ink(pixels, x0, y0, x1, y1, {0xFF, 0xF6, 0xE8, 255});
  }
};

TEST_P(ConfirmFormShot, NetworkRetryNoticeShowsPanelButtonsAndTexts) {
  ASSERT_NE(device_, nullptr);
  UseDictionary(GetParam());
  QZ::Main::UiManager::Instance().OpenUIForm(UIFormId::QZConfirmForm,
                                             QZ::Main::ConfirmFormData::CreateNetWorkRety([] {}));
  for (int frame = 0; frame < 10 && !QZ::Main::UIExtension::HasUIForm(ui, UIFormId::QZConfirmForm); ++frame) Step();
  ASSERT_TRUE(QZ::Main::UIExtension::HasUIForm(ui, UIFormId::QZConfirmForm));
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
  for (int frame = 0; frame < 10 && !QZ::Main::UIExtension::HasUIForm(ui, UIFormId::ReviewForm); ++frame) Step();
  ASSERT_TRUE(QZ::Main::UIExtension::HasUIForm(ui, UIFormId::ReviewForm));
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
  for (int frame = 0; frame < 10 && !QZ::Main::UIExtension::HasUIForm(ui, UIFormId::MsgDialogForm); ++frame) Step();
  ASSERT_TRUE(QZ::Main::UIExtension::HasUIForm(ui, UIFormId::MsgDialogForm));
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
