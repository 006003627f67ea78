#include <gtest/gtest.h>

#include <string>

#include "FormShot.h"
#include "game/startup/ui/UIExtension.h"
#include "game/startup/ui/UiManager.h"

namespace {

using Framework::Language;
using QZ::Main::UIFormId;
using Testing::At;
using Testing::Distance;

class HomeFormShot : public Testing::FormShot, public testing::WithParamInterface<Language> {};

TEST_P(HomeFormShot, TheLobbyShowsItsModesSideEntriesAndLabels) {
  ASSERT_NE(device_, nullptr);
  UseDictionary(GetParam());
  QZ::Main::UiManager::Instance().OpenUIForm(UIFormId::HomeForm);
  for (int frame = 0; frame < 10 && !QZ::Main::UIExtension::HasUIForm(ui, UIFormId::HomeForm); ++frame) Step();
  ASSERT_TRUE(QZ::Main::UIExtension::HasUIForm(ui, UIFormId::HomeForm));
  RunFor(0.6);
  const Engine::PixelBuffer pixels = Render("HomeForm-" + Framework::LanguageName(GetParam()) + ".png");

  // Canvas units are halved on screen; the six mode buttons stand in two
  // columns around the centre, 310 x 210 each; the points lie in their lower
  // right corners, clear of icon and label. A new profile has Online, Stage
  // and Collect locked, which the template's locked look dims.
  const struct {
    int x, y;
    Engine::Color32 colour;
    const char* what;
  } points[] = {
      {20, 940, {0x0E, 0x3B, 0x5C, 255}, "lobby background"},
      {250, 388, {0x4F, 0x8F, 0xD8, 255}, "blue Local button"},
      {410, 388, {0x43, 0xA0, 0x47, 255}, "green Quick button"},
      {250, 508, {0x7E, 0x1F, 0x1D, 255}, "red Online button, dimmed while locked"},
      {250, 628, {0x25, 0x58, 0x27, 255}, "green Collect button, dimmed while locked"},
      {410, 628, {0xE5, 0x39, 0x35, 255}, "red Lucky 7 button"},
      {100, 290, {0xF0, 0xA8, 0x18, 255}, "yellow withdraw card"},
      {503, 262, {0xE5, 0x39, 0x35, 255}, "the sign-in badge of a new profile"},
  };
  for (const auto& p : points) {
    const Engine::Color32 c = At(pixels, p.x, p.y);
    EXPECT_LT(Distance(c, p.colour), 90) << p.what << " at " << p.x << "," << p.y << ": " << int(c.r) << " " << int(c.g)
                                         << " " << int(c.b);
  }
  // Labels are drawn in white on the buttons.
  int white = 0;
  for (int y = 320; y < 372; ++y) {
    for (int x = 175; x < 262; ++x) white += Distance(At(pixels, x, y), {0xFF, 0xFF, 0xFF, 255}) < 120;
  }
  EXPECT_GT(white, 100) << "the Local label is drawn";
}

INSTANTIATE_TEST_SUITE_P(Languages, HomeFormShot, testing::Values(Language::English, Language::Arabic),
                         [](const testing::TestParamInfo<Language>& info) {
                           return Framework::LanguageName(info.param);
                         });

}  // namespace
