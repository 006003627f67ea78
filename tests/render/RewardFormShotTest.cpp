#include <gtest/gtest.h>

#include <string>

#include "framework/ui/UIGroup.h"
#include "framework/ui/UIGroupHelperBase.h"
#include "game/economy/AssetEffectData.h"
#include "game/match/PlayerManager.h"
#include "render/FormShot.h"

namespace {

using Engine::Color32;
using Framework::Language;
using QZ::Main::UIFormId;
using Testing::At;
using Testing::Count;
using Testing::Distance;

// The level-up banner and the fly effect in English and in Arabic.
class RewardFormShot : public Testing::FormShot, public testing::WithParamInterface<Language> {
 protected:
  // The point at a fraction of the screen (from the bottom left): offsets in
  // units of the 1080 x 1920 canvas from the centre of the form group.
  Engine::Vector3 ScreenAt(float fx, float fy) const {
    const Engine::Vector3 centre = ui->GetUIGroup("Top")->Helper()->transform()->position();
    return {centre.x + (fx - 0.5f) * 1080.0f, centre.y + (fy - 0.5f) * 1920.0f, centre.z};
  }

  template <class Open>
  void OpenAndSettle(QZ::Main::UIFormId id, Open open) {
    open();
    for (int frame = 0; frame < 10 && !QZ::Main::UIExtension::HasUIForm(ui, id); ++frame) Step();
    ASSERT_TRUE(QZ::Main::UIExtension::HasUIForm(ui, id));
  }
};

TEST_P(RewardFormShot, LevelUpBannerShowsBadgeLevelAndRibbon) {
  ASSERT_NE(device_, nullptr);
  UseDictionary(GetParam());
  QZ::Main::PlayerManager::Instance().FixLevel(7);
  OpenAndSettle(UIFormId::LevelUpForm, [] { QZ::Main::UiManager::Instance().OpenUIForm(UIFormId::LevelUpForm); });
  RunFor(0.6);  // the open animation
  const Engine::PixelBuffer pixels = Render("LevelUpForm-" + Framework::LanguageName(GetParam()) + ".png");

  // The 420-unit badge is 210 pixels wide around (270, 420); the ribbon
  // (720 x 150 units) lies 145 pixels below the badge's centre.
  EXPECT_LT(Distance(At(pixels, 270, 355), {0xFF, 0xD8, 0x4A, 255}), 120) << "gold star, upper arm";
  EXPECT_GT(Count(pixels, 240, 400, 300, 440, {0x8A, 0x3A, 0x00, 255}, 120), 40) << "the level number is drawn";
  EXPECT_LT(Distance(At(pixels, 130, 565), {0xE0, 0x3A, 0x33, 255}), 120) << "red ribbon";
  EXPECT_GT(Count(pixels, 150, 545, 390, 590, {0xFF, 0xFF, 0xFF, 255}, 120), 60) << "the tip is drawn";
  EXPECT_LT(Distance(At(pixels, 20, 20), {0x1A, 0x39, 0x26, 255}), 40) << "the screen is dimmed around it";
}

TEST_P(RewardFormShot, FlyEffectShowsTheBoxAtItsStartThenAtNoPlace) {
  ASSERT_NE(device_, nullptr);
  UseDictionary(GetParam());
  QZ::Main::AssetEffectData data;
  data.AssetType = QZ::Main::AssetType::Box;
  data.Count = 1;
  data.Start = ScreenAt(0.3f, 0.3f);  // pixel (162, 672)
  data.End = ScreenAt(0.7f, 0.7f);    // pixel (378, 288)
  data.Duration = 3.0f;               // a slow flight: the chest stays near its start
  int completions = 0;
  data.Complete = [&] { ++completions; };
  OpenAndSettle(UIFormId::AssetEffectForm,
                [&] { QZ::Main::UiManager::Instance().OpenUIForm(UIFormId::AssetEffectForm, data); });
  RunFor(0.3);  // scaled in
  const Engine::PixelBuffer start = Render("AssetEffectForm-" + Framework::LanguageName(GetParam()) + ".png");
  // The 110-unit chest is 55 pixels wide: its wood around the start.
  EXPECT_GT(Count(start, 135, 645, 190, 700, {0x8D, 0x55, 0x24, 255}, 60), 300) << "the chest at the start";
  EXPECT_EQ(Count(start, 350, 260, 406, 316, {0x8D, 0x55, 0x24, 255}, 60), 0) << "nothing at the end yet";
  EXPECT_LT(Distance(At(start, 20, 20), {0x33, 0x73, 0x4C, 255}), 40) << "the overlay dims nothing";

  RunFor(3.5);
  EXPECT_EQ(completions, 1);
  const Engine::PixelBuffer after = Render("AssetEffectForm-done-" + Framework::LanguageName(GetParam()) + ".png");
  EXPECT_EQ(Count(after, 100, 240, 440, 720, {0x8D, 0x55, 0x24, 255}, 60), 0) << "the chest is gone";
}

INSTANTIATE_TEST_SUITE_P(Languages, RewardFormShot, testing::Values(Language::English, Language::Arabic),
                         [](const testing::TestParamInfo<Language>& info) {
                           return Framework::LanguageName(info.param);
                         });

}  // namespace
