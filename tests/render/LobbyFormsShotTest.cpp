/*
 * Opens the lobby's dialogs one at a time, draws each offscreen and checks the picture by counting
 * pixels of an expected colour inside a rectangle. A test first puts the values the dialog shows
 * into the game's managers, then opens the form, lets its animation run and reads the frame back,
 * so the order of those steps matters. Points are pixels on a 540 x 960 picture with y growing
 * downwards, half the size of the 1080 x 1920 canvas. The counts are thresholds rather than exact
 * numbers, which leaves room for soft edges, shading and text.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "game/economy/AssetManager.h"
#include "game/economy/GetCashManager.h"
#include "game/lobby/ui/BubbleForm.h"
#include "game/lobby/SettingManager.h"
#include "game/match/GameDataManager.h"
#include "game/match/GameManager.h"
#include "game/match/PlayerManager.h"
#include "render/FormShot.h"

namespace {

using Engine::Color32;
using Framework::Language;
using QZ::Main::UIFormId;
using Testing::At;
using Testing::Count;
using Testing::Distance;
using Testing::Ink;

// The lobby's dialogs, the tutorial done.
class LobbyFormShot : public Testing::FormShot {
 protected:
  void SetUp() override {
    FormShot::SetUp();
    QZ::Main::GameDataManager::Instance().CompleteGameGuide();
  }
  // Undoes SetUp in reverse. The GameManager goes first, so that values a test left in it, such as
  // the stake and player count of LostBet, do not reach the next test.
  void TearDown() override {
    QZ::Main::GameManager::ReleaseInstance();
    FormShot::TearDown();
  }

  // Opens the form, lets its open animation end and draws it.
  Engine::PixelBuffer Shoot(UIFormId id, const std::string& file, std::any userData = {}) {
    OpenForm<Engine::Component>(id, std::move(userData));
    // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in functions
    // that return void. A form that failed to open is therefore still drawn, and the saved picture
    // shows what was there instead.
    EXPECT_TRUE(IsOpen(id)) << file;
    RunFor(0.6);
    return Render(file);
  }

  // Fill colours shared by several dialogs. Where a check passes a number after the colour, it is
  // the tolerance, wider for surfaces whose shade varies.
  static constexpr Color32 kCream{0xFF, 0xF6, 0xE8, 255};
  static constexpr Color32 kGreen{0x43, 0xA0, 0x47, 255};
  static constexpr Color32 kRed{0xD0, 0x28, 0x2C, 255};
  static constexpr Color32 kBlue{0x4F, 0x8F, 0xD8, 255};
  static constexpr Color32 kOrange{0xF5, 0x8A, 0x25, 255};
};

TEST_F(LobbyFormShot, Booster) {
  // Returns from the test when there is no device, since everything below needs a picture.
  ASSERT_NE(device_, nullptr);
  UseDictionary(Language::English);
  QZ::Main::QZNormalStrategyWithdrawTaskData task;
  task.getId = std::string("Redwithdraw04");
  task.getCostAssets = 20000;
  QZ::Main::GetCashManager::Instance().SetLocalGetWithdrawTaskList({task});
  // 9500 of 20000 is 0.475. On a bar of about 350 pixels starting at x 95 that is some 166 pixels,
  // so the fill ends near x 261. The first rectangle below stops at x 250 and the second starts at
  // x 300, which keeps each on its own side of that edge.
  QZ::Main::AssetManager::Instance().LocalHongBaoAllNum = 9500;
  const Engine::PixelBuffer pixels = Shoot(UIFormId::AssetProgressForm, "AssetProgressForm.png");
  // The 720-wide bar is 47.5 % green from its left end (x 95 to 445, y 400),
  // brown after it; the red packet above it, the green button below.
  EXPECT_GT(Count(pixels, 100, 390, 250, 410, kGreen, 90), 1500) << "the filled part of the bar";
  // An upper bound: a bar drawn full would put green here and fail, although it passes the check
  // before.
  EXPECT_LT(Count(pixels, 300, 390, 440, 410, kGreen, 90), 100) << "the rest of the bar";
  EXPECT_GT(Count(pixels, 245, 290, 295, 350, kRed), 1500) << "the red packet";
  EXPECT_GT(Count(pixels, 160, 500, 380, 560, kGreen, 90), 5000) << "the speed-up button";
  EXPECT_GT(Ink(pixels, 200, 388, 340, 412, kGreen), 60) << "the progress text on the bar";
}

TEST_F(LobbyFormShot, LostBet) {
  ASSERT_NE(device_, nullptr);
  UseDictionary(Language::English);
  // The stake and the number of players are in place before the form opens, so that its first
  // texts are already built from them.
  QZ::Main::GameManager::Instance().CurBetMoney = 1000;
  QZ::Main::GameManager::Instance().CurPlayerNum = 4;
  const Engine::PixelBuffer pixels = Shoot(UIFormId::AssetLostForm, "AssetLostForm.png");
  EXPECT_GT(Count(pixels, 260, 435, 370, 490, kRed, 100), 500) << "the lost stake in red";
  EXPECT_GT(Count(pixels, 130, 545, 405, 615, kGreen, 90), 6000) << "the advert button";
  EXPECT_GT(Count(pixels, 200, 645, 340, 675, kBlue), 1500) << "the cancel button";
  // The rectangle holds 420 x 450 = 189000 pixels and about a third must be cream; the buttons and
  // texts on the panel take up part of the rest.
  EXPECT_GT(Count(pixels, 60, 250, 480, 700, kCream, 40), 60000) << "the cream panel";
}

TEST_F(LobbyFormShot, SlotBonus) {
  ASSERT_NE(device_, nullptr);
  UseDictionary(Language::English);
  const Engine::PixelBuffer pixels = Shoot(UIFormId::SlotMachinesForm, "SlotMachinesForm.png");
  // Six reels 65 pixels apart show the digit 0 of the strip: a red ring
  // around a cream middle. (The content sits 125 pixels up, above the test
  // native advert.)
  for (int k = 0; k < 6; ++k) {
    // Centre of the reel: 92 for the first, 92 + 65 * 5 = 417 for the last. The 50-pixel-wide
    // boxes stay clear of each other because the reels are 65 apart.
    const int x = 92 + 65 * k;
    EXPECT_GT(Count(pixels, x - 25, 245, x + 25, 305, Color32{0xC6, 0x28, 0x28, 255}, 100), 300) << "reel " << k;
    // Only 10 x 20 pixels at the very centre, so the box lies inside the ring of the 0. A digit
    // with a stroke through its middle would leave too little cream.
    EXPECT_GT(Count(pixels, x - 5, 265, x + 5, 285, Color32{0xFF, 0xF8, 0xE1, 255}, 40), 60) << "reel " << k;
  }
  EXPECT_GT(Count(pixels, 150, 490, 390, 550, kGreen, 90), 6000) << "the spin button";
}

TEST_F(LobbyFormShot, FlyingRedPacket) {
  ASSERT_NE(device_, nullptr);
  UseDictionary(Language::English);
  const Engine::PixelBuffer pixels = Shoot(UIFormId::FlyRdpForm, "FlyRdpForm.png");
  // The red packet has left its first waypoint (80, 220) by a few pixels;
  // the lobby around it is not covered.
  EXPECT_GT(Count(pixels, 40, 160, 150, 280, Color32{0xD8, 0x26, 0x2E, 255}), 2500) << "the red packet";
  // 340 x 560 = 190400 pixels, of which about 95 % must keep the plain background colour. A
  // half-transparent shade over the lobby would shift them past the tolerance of 30.
  EXPECT_GT(Count(pixels, 200, 400, 540, 960, Color32{0x33, 0x73, 0x4C, 255}, 30), 180000) << "no shade";
}

TEST_F(LobbyFormShot, Bubble) {
  ASSERT_NE(device_, nullptr);
  UseDictionary(Language::English);
  QZ::Main::QZNormalMissionsProgressData progress;
  QZ::Main::QZMissionProgressData bubble;
  bubble.getId = "Bubble";
  bubble.getFrequency = 5;
  progress.getMissionList = std::vector{bubble};
  QZ::Main::AssetManager::Instance().LocalNormalMissionsProgressData = progress;
  // Opened directly and not through Shoot, because the test needs the typed form to change its
  // data and has to wait much longer than an open animation.
  auto* form = OpenForm<QZ::Main::BubbleForm>(UIFormId::BubbleForm, QZ::Main::BubbleFormData{});
  ASSERT_NE(form, nullptr);
  // Its next spot is the middle of the screen (the centre of the form's root).
  const Engine::Vector3 middle = form->transform()->position();
  // x and y are each given twice, as the two ends of a range. With both ends equal, the next spot
  // can only be the middle, which makes the picture repeatable.
  form->Data = {middle.z, middle.x, middle.x, middle.y, middle.y};
  RunFor(20.5);  // one hop
  RunFor(2.0);   // faded and scaled in
  const Engine::PixelBuffer pixels = Render("BubbleForm.png");
  // A pale disc round a red packet in the middle.
  EXPECT_GT(Count(pixels, 220, 380, 320, 490, Color32{0xD8, 0x26, 0x2E, 255}), 800) << "the red packet";
  EXPECT_GT(Count(pixels, 210, 370, 330, 500, Color32{0x7F, 0xB8, 0xB0, 255}, 60), 800) << "the bubble";
  // 540 x 360 = 194400 pixels below the bubble, nearly all of which must be background. A second
  // bubble or one that hopped elsewhere would break this.
  EXPECT_GT(Count(pixels, 0, 600, 540, 960, Color32{0x33, 0x73, 0x4C, 255}, 30), 190000) << "nothing else";
}

TEST_F(LobbyFormShot, Profile) {
  ASSERT_NE(device_, nullptr);
  UseDictionary(Language::English);
  // Set before the form opens, so that the name is there when its texts are filled in.
  QZ::Main::PlayerManager::Instance().SetNickName("Rahul Kumar Singh");
  const Engine::PixelBuffer pixels = Shoot(UIFormId::PersonCenterForm, "PersonCenterForm.png");
  EXPECT_GT(Count(pixels, 40, 60, 500, 120, kOrange, 100), 15000) << "the title bar";
  EXPECT_GT(Ink(pixels, 200, 150, 395, 190, Color32{0xFF, 0xE0, 0xB2, 255}), 300) << "the short name";
  EXPECT_GT(Count(pixels, 80, 160, 160, 240, Color32{0x7F, 0xB3, 0xE6, 255}, 60), 800) << "the head picture";
  EXPECT_GT(Ink(pixels, 240, 795, 300, 820, Color32{0xFF, 0xF3, 0xE0, 255}), 60) << "the win rate";
  EXPECT_GT(Count(pixels, 185, 850, 355, 900, kBlue), 4000) << "the back button";
}

TEST_F(LobbyFormShot, ProfileEditor) {
  ASSERT_NE(device_, nullptr);
  UseDictionary(Language::English);
  const Engine::PixelBuffer pixels = Shoot(UIFormId::PersonCenterEditorForm, "PersonCenterEditorForm.png");
  // Twelve head pictures in rows of four, 85 pixels apart.
  for (int n = 0; n < 12; ++n) {
    // Column is n % 4 and row is n / 4 in whole numbers: head 5 is in column 1, row 1, at (212,
    // 472), and head 11 at (382, 557).
    const int x = 127 + 85 * (n % 4), y = 387 + 85 * (n / 4);
    EXPECT_GT(Ink(pixels, x - 25, y - 25, x + 25, y + 25, Color32{0xFF, 0xFF, 0xFF, 255}), 400) << "head " << n;
  }
  EXPECT_GT(Ink(pixels, 200, 630, 340, 660, Color32{0xFF, 0xE0, 0xB2, 255}), 150) << "the name in its field";
  EXPECT_GT(Count(pixels, 110, 700, 150, 730, Color32{0xB2, 0x22, 0x34, 255}, 120), 100) << "the flag";
}

TEST_F(LobbyFormShot, LanguageChoice) {
  ASSERT_NE(device_, nullptr);
  UseDictionary(Language::English);
  const Engine::PixelBuffer pixels = Shoot(UIFormId::LanauageSelectForm, "LanauageSelectForm.png");
  // Five language items 70 pixels apart, the current one checked.
  for (int n = 0; n < 5; ++n) {
    // Item 0 is centred on y 295 and item 4 on y 575. The check mark boxes further down use the
    // same rows: 280 to 310 is item 0, 350 to 380 is item 1.
    const int y = 295 + 70 * n;
    EXPECT_GT(Count(pixels, 160, y - 15, 210, y + 15, kBlue), 800) << "item " << n;
    EXPECT_GT(Ink(pixels, 200, y - 18, 340, y + 18, kBlue), 80) << "its name " << n;
  }
  EXPECT_GT(Count(pixels, 395, 280, 425, 310, Color32{0xFF, 0xC1, 0x07, 255}, 80), 150) << "English is checked";
  // The same box one row lower has to be almost free of the mark's colour, which proves that the
  // mark belongs to one item and is not drawn on both.
  EXPECT_LT(Count(pixels, 395, 350, 425, 380, Color32{0xFF, 0xC1, 0x07, 255}, 80), 20);
}

// Runs the settings picture once per language. The language is also part of the file name, so the
// runs do not overwrite each other's pictures.
class SettingsShot : public LobbyFormShot, public testing::WithParamInterface<Language> {};

TEST_P(SettingsShot, SettingsScreen) {
  ASSERT_NE(device_, nullptr);
  UseDictionary(GetParam());
  const Engine::PixelBuffer pixels =
      Shoot(UIFormId::SettingForm, "SettingForm-" + Framework::LanguageName(GetParam()) + ".png");
  // The title on its orange bar, the current language on the yellow item,
  // sound and music on (green), vibration off (red), each with its label.
  EXPECT_GT(Ink(pixels, 120, 195, 420, 230, kOrange), 150) << "the title";
  EXPECT_GT(Ink(pixels, 160, 295, 380, 330, Color32{0xF0, 0xA8, 0x18, 255}), 60) << "the language";
  EXPECT_GT(Count(pixels, 350, 380, 440, 410, kGreen, 90), 1200) << "sound on";
  EXPECT_GT(Count(pixels, 350, 455, 440, 485, kGreen, 90), 1200) << "music on";
  EXPECT_GT(Count(pixels, 350, 530, 440, 560, Color32{0xE5, 0x39, 0x35, 255}, 90), 1200) << "vibration off";
  // The rows of the three switches above, by their centres. The labels are looked for left of the
  // switches in every language, Arabic included.
  for (const int y : {395, 470, 545})
    EXPECT_GT(Ink(pixels, 88, y - 20, 300, y + 20, Color32{0xFF, 0xE0, 0xB2, 255}), 100) << "the label at " << y;
  EXPECT_GT(Ink(pixels, 190, 675, 350, 715, kBlue), 60) << "the back label";
}

// The last argument names each run after its language. gtest requires these names to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Languages, SettingsShot,
                         testing::Values(Language::English, Language::Japanese, Language::Indonesian, Language::Korean,
                                         Language::Arabic),
                         [](const testing::TestParamInfo<Language>& info) { return Framework::LanguageName(info.param); });

// In the running window: the open settings screen keeps its English texts
// while the Arabic dictionary loads, and is drawn in Arabic once it has.
TEST_F(LobbyFormShot, SettingsRedrawInAnotherLanguageAtRunTime) {
  ASSERT_NE(device_, nullptr);
  UseDictionary(Language::English);
  const Engine::PixelBuffer english = Shoot(UIFormId::SettingForm, "SettingForm-switch-English.png");
  localization->SetLanguage(Language::Arabic);
  QZ::Main::SettingManager::Instance().LoadDictionary("Default");
  // A single frame, well inside the notice delay, so the picture read next still belongs to the
  // time before the form is told of the change.
  Step();
  const Engine::PixelBuffer loading = device_->ReadPixels();
  // Waits just past the delay after which the change is announced; the extra 0.2 seconds keeps the
  // check off the exact moment.
  RunFor(QZ::Main::SettingManager::ChangeNoticeDelay + 0.2);
  Step();
  EXPECT_TRUE(device_->SavePng((dataDir->path() / "SettingForm-switch-Arabic.png").string()));
  const Engine::PixelBuffer arabic = device_->ReadPixels();
  // Counts the pixels that clearly differ between two pictures in a rectangle whose right and
  // lower edges are excluded. Both pictures must cover the rectangle.
  auto differing = [](const Engine::PixelBuffer& a, const Engine::PixelBuffer& b, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) count += Distance(At(a, x, y), At(b, x, y)) > 100;
    }
    return count;
  };
  EXPECT_LT(differing(english, loading, 120, 195, 420, 230), 10) << "old title while loading";
  EXPECT_GT(differing(english, arabic, 120, 195, 420, 230), 100) << "the title is redrawn";
  EXPECT_GT(differing(english, arabic, 88, 375, 300, 415), 100) << "the sound label is redrawn";
  // The counterpart to the two checks before it: a redraw that rebuilt the whole form from
  // defaults could flip a switch, and the texts alone would not show it.
  EXPECT_LT(differing(english, arabic, 350, 380, 440, 410), 10) << "the switches keep their state";
}

}  // namespace
