/*
 * Draws the cash, withdrawal and sign-in forms offscreen and checks the pictures at fixed pixels.
 * Each test puts the managers into a known state, opens a form with Show, and renders it. Distance
 * then compares single pixels with an expected colour, while Ink counts the pixels in a rectangle
 * that differ from a background colour. Text is checked only for being there, because each test
 * runs in two languages. Manager state has to be set before Show, so that the form opens with it.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "game/economy/AssetManager.h"
#include "game/economy/FastWithdrawalManager.h"
#include "game/economy/GetCashManager.h"
#include "game/economy/ui/GetCashFormData.h"
#include "game/startup/RegionInfoManager.h"
#include "render/FormShot.h"

namespace {

using Engine::Color32;
using Framework::Language;
using QZ::Main::FastWithdrawalManager;
using QZ::Main::UIFormId;
using Testing::At;
using Testing::Distance;
using Testing::Ink;

// Cream is both a panel colour to probe for and the background that many Ink checks count against.
const Color32 kCream{0xFF, 0xF6, 0xE8, 255};
const Color32 kYellowButton{0xF0, 0xA8, 0x18, 255};

// The cash-out, fast-withdrawal, payee and sign-in forms in English and
// Arabic.
class CashFormShot : public Testing::FormShot, public testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    FormShot::SetUp();
    // A fatal failure in the base set-up returns only from that function, so without this check
    // the dictionary would be loaded into a half-made fixture.
    if (HasFatalFailure()) return;
    UseDictionary(GetParam());
  }

  // Opens the form and lets its open animation end; whether it shows.
  bool Show(UIFormId id, std::any data = {}) {
    OpenForm<Engine::Component>(id, std::move(data));
    // The probes are taken from the resting layout, so a picture made during the opening animation
    // would miss them.
    RunFor(0.6);
    return IsOpen(id);
  }

  // The picture is named after the form and the language.
  Engine::PixelBuffer Render(const std::string& name) {
    // The language in the file name keeps one run's picture from replacing the other's.
    return FormShot::Render(name + "-" + Framework::LanguageName(GetParam()) + ".png");
  }
};

TEST_P(CashFormShot, PayeeFormShowsWalletsFieldsAndConfirm) {
  // The data travels in a std::any, which keeps the exact type. A bare literal would arrive as a
  // const char* and not as a std::string.
  ASSERT_TRUE(Show(UIFormId::GetCashUserInfoForm, std::string("FirstWithdraw")));
  const Engine::PixelBuffer pixels = Render("GetCashUserInfoForm");
  // The 900 x 1150 panel is 450 x 575 on screen around the centre.
  EXPECT_LT(Distance(At(pixels, 270, 620), kCream), 40) << "cream panel";
  EXPECT_LT(Distance(At(pixels, 200, 680), kYellowButton), 60) << "yellow confirm button";
  EXPECT_LT(Distance(At(pixels, 130, 420), {0x4F, 0x8F, 0xD8, 255}), 80) << "blue DANA button";
  EXPECT_LT(Distance(At(pixels, 440, 420), {0x43, 0xA0, 0x47, 255}), 80) << "green OVO button";
  // The limits leave a gap: the chosen mark must be within 60 of white and the other more than 100
  // away, so a half-faded mark passes for neither.
  EXPECT_LT(Distance(At(pixels, 240, 400), {0xFF, 0xFF, 0xFF, 255}), 60) << "DANA is chosen";
  EXPECT_GT(Distance(At(pixels, 440, 400), {0xFF, 0xFF, 0xFF, 255}), 100) << "OVO is not";
  EXPECT_GT(Ink(pixels, 80, 270, 460, 330, kCream), 150) << "the description is drawn";
}

TEST_P(CashFormShot, FastWithdrawalShowsTheWheelAndSpinButton) {
  QZ::Main::FastWithdrawalManager::Instance().SetStringWithValue("4|0|0");
  ASSERT_TRUE(Show(UIFormId::FastWithdrawalForm));
  const Engine::PixelBuffer pixels = Render("FastWithdrawalForm");
  // The 600-unit wheel turns around (270, 385) on screen at angle 0: its
  // first sector, clockwise from the top, is red.
  EXPECT_LT(Distance(At(pixels, 270, 385), {0xFF, 0xD5, 0x4A, 255}), 40) << "wheel hub";
  // This point is 60 px right of the hub and 104 px above it: 30 degrees clockwise from the top
  // and about 120 px out, inside the wheel's 150 px radius.
  EXPECT_LT(Distance(At(pixels, 330, 281), {0xE5, 0x39, 0x35, 255}), 40) << "red first sector";
  EXPECT_LT(Distance(At(pixels, 200, 770), kYellowButton), 60) << "yellow spin button";
  EXPECT_LT(Distance(At(pixels, 270, 840), kCream), 40) << "cream panel";
  EXPECT_GT(Ink(pixels, 100, 640, 440, 710, kCream), 150) << "the tips are drawn";
}

TEST_P(CashFormShot, FastWithdrawalAfterASpinShowsTheSectorAndTheTipInTheMiddle) {
  FastWithdrawalManager& track = QZ::Main::FastWithdrawalManager::Instance();
  track.SetStringWithValue("8|0|0");
  // The spin is saved through the manager instead of played, so the form opens in its after-spin
  // state with no wheel animation to wait for.
  track.SaveSpin(true, 0);
  ASSERT_TRUE(Show(UIFormId::FastWithdrawalForm));
  const Engine::PixelBuffer pixels = Render("FastWithdrawalForm-Spun");
  // The wheel is dimmed, and the 600-unit tip is centred at its resting
  // height: red from x 120 to 420 (it rests at 45 to 345).
  EXPECT_GT(Distance(At(pixels, 130, 250), kCream), 40) << "the dimmed wheel";
  // This probe tells the centred tip from the resting one, which ends at x 345. The probe at x 140
  // lies inside both ranges and fails if the tip sits too far right.
  EXPECT_LT(Distance(At(pixels, 400, 597), {0xE5, 0x39, 0x35, 255}), 80) << "the tip reaches right of the middle";
  EXPECT_LT(Distance(At(pixels, 140, 597), {0xE5, 0x39, 0x35, 255}), 80) << "and left of it";
}

TEST_P(CashFormShot, FastReceiveShowsTheChip) {
  ASSERT_TRUE(Show(UIFormId::FastReceiveForm));
  const Engine::PixelBuffer pixels = Render("FastReceiveForm");
  EXPECT_LT(Distance(At(pixels, 250, 410), {0xFF, 0xC1, 0x07, 255}), 60) << "gold chip";
  EXPECT_LT(Distance(At(pixels, 200, 675), kYellowButton), 60) << "yellow receive button";
}

TEST_P(CashFormShot, CashOutScreenShowsBalanceTiersAndProgress) {
  // The two tiers lie on either side of the balance of 12345: the first asks for 1 and is long
  // covered, the second for 50000 and is not. Measured against the second, the bar would be only
  // about a quarter full.
  QZ::Main::QZNormalStrategyWithdrawTaskData first, big;
  first.getId = "FirstWithdraw";
  first.getRewardAmount = 1;
  big.getId = "Redwithdraw02";
  big.getRewardAmount = 50000;
  QZ::Main::GetCashManager::Instance().SetLocalGetWithdrawTaskList({first, big});
  QZ::Main::AssetManager::Instance().SetLocalHongBaoNum(12345);
  // The country comes with the form data here, while the tip tests further down set it on
  // RegionInfoManager.
  ASSERT_TRUE(Show(UIFormId::GetCashForm, QZ::Main::GetCashFormData{QZ::Main::Country::Indonesia, false}));
  const Engine::PixelBuffer pixels = Render("GetCashForm");
  EXPECT_LT(Distance(At(pixels, 20, 800), {0xB7, 0x1C, 0x1C, 255}), 40) << "red screen";
  EXPECT_LT(Distance(At(pixels, 200, 873), kYellowButton), 60) << "yellow cash-out button";
  EXPECT_LT(Distance(At(pixels, 270, 510), {0xFF, 0xC1, 0x07, 255}), 40) << "the bar is full for the first tier";
  EXPECT_LT(Distance(At(pixels, 132, 380), {0xFF, 0x6F, 0x00, 255}), 60) << "the first tier is selected";
  EXPECT_LT(Distance(At(pixels, 345, 350), {0xFF, 0xF3, 0xD6, 255}), 40) << "the second tier card";
  EXPECT_GT(Ink(pixels, 150, 130, 450, 180, kCream), 150) << "the balance is drawn";
}

TEST_P(CashFormShot, SignInShowsSevenDaysWithTheFirstSelected) {
  ASSERT_TRUE(Show(UIFormId::SignForm));
  const Engine::PixelBuffer pixels = Render("SignForm");
  EXPECT_LT(Distance(At(pixels, 57, 335), {0x43, 0xA0, 0x47, 255}), 40) << "day 1 is selected";
  // Sampled at the same height, 150 px to the right of day 1. The wide limit means that even a
  // pale green would fail.
  EXPECT_GT(Distance(At(pixels, 207, 335), {0x43, 0xA0, 0x47, 255}), 150) << "day 2 is not";
  EXPECT_LT(Distance(At(pixels, 200, 770), kYellowButton), 60) << "yellow sign-in button";
  EXPECT_GT(Ink(pixels, 60, 275, 480, 300, {0xFF, 0xF3, 0xD6, 255}), 100) << "the day titles are drawn";
}

TEST_P(CashFormShot, RecordsShowEveryLineOfBothAccounts) {
  QZ::Main::GetCashManager& cash = QZ::Main::GetCashManager::Instance();
  // The two records differ only in OrderID, the key they are stored under. Index repeats between
  // accounts, so it cannot identify a row.
  for (const char* id : {"platform-1", "local-1"}) {
    QZ::Main::GetCashRecordModel line;
    line.OrderID = id;
    line.Index = 0;  // first record of its account
    line.StatusMsg = "OK";
    line.Amount = 1.5;
    line.Date = "2026-03-01";
    cash.cashRecordItems.emplace(id, line);
  }
  ASSERT_TRUE(Show(UIFormId::GetCashRecordForm));
  const Engine::PixelBuffer pixels = Render("GetCashRecordForm");
  // Rows of 110 units (55 px) and a 16-unit gap, from the top of the list:
  // one row per record, though both lines have Index 0.
  const Color32 row{0xFF, 0xF3, 0xD6, 255};
  // One row and its gap take 55 + 8 = 63 px, so the second window is the first moved down by that
  // much: 215 becomes 278.
  EXPECT_GT(Ink(pixels, 80, 215, 440, 250, row), 60) << "first row";
  EXPECT_GT(Ink(pixels, 80, 278, 440, 312, row), 60) << "second row";
}

TEST_P(CashFormShot, LargeWithdrawalShowsThreeFieldsAndConfirm) {
  ASSERT_TRUE(Show(UIFormId::LargeWithdrawalsForm));
  const Engine::PixelBuffer pixels = Render("LargeWithdrawalsForm");
  // Three white fields one under the other, each with its grey hint.
  for (const int y : {360, 440, 520}) {
    // The white probe at x 400 lies right of the strip searched for the hint, x 85 to 330, so hint
    // text there does not disturb it.
    EXPECT_LT(Distance(At(pixels, 400, y), {0xFF, 0xFF, 0xFF, 255}), 30) << "field at " << y;
    EXPECT_GT(Ink(pixels, 85, y - 12, 330, y + 12, {0xFF, 0xFF, 0xFF, 255}), 0) << "hint at " << y;
  }
  EXPECT_LT(Distance(At(pixels, 270, 600), kCream), 30) << "cream panel";
  EXPECT_LT(Distance(At(pixels, 120, 675), {0x4F, 0x8F, 0xD8, 255}), 60) << "blue back button";
  EXPECT_LT(Distance(At(pixels, 320, 675), kYellowButton), 60) << "yellow confirm button";
}

TEST_P(CashFormShot, ProgressTipShowsTheBarTowardsTheFirstOpenTier) {
  QZ::Main::QZNormalStrategyWithdrawTaskData first;
  first.getId = "FirstWithdraw";
  first.getRewardAmount = 100;
  QZ::Main::GetCashManager::Instance().SetLocalGetWithdrawTaskList({first});
  // This form is opened without data, so the country is set on the manager beforehand.
  QZ::Main::RegionInfoManager::Instance().SetCountryName("ID");
  QZ::Main::AssetManager::Instance().SetLocalHongBaoNum(40);
  ASSERT_TRUE(Show(UIFormId::GetCashProgressTipForm));
  const Engine::PixelBuffer pixels = Render("GetCashProgressTipForm");
  // 40 of 100: the bar is yellow to 40 % of its length and brown after.
  EXPECT_LT(Distance(At(pixels, 200, 490), {0xFF, 0xC1, 0x07, 255}), 60) << "filled part";
  // The probes at x 200 and x 330 stand on either side of the 40 % mark, so a bar that is too
  // short fails the first and one that is too long fails the second.
  EXPECT_GT(Distance(At(pixels, 330, 490), {0xFF, 0xC1, 0x07, 255}), 200) << "the rest";
  EXPECT_GT(Ink(pixels, 230, 515, 310, 537, kCream), 40) << "the count under the bar";
  EXPECT_GT(Ink(pixels, 130, 408, 410, 434, kCream), 100) << "the title";
  EXPECT_LT(Distance(At(pixels, 200, 625), kYellowButton), 60) << "yellow back button";
}

TEST_P(CashFormShot, GuideTipFillsItsBarTowardsTheBigTier) {
  QZ::Main::QZNormalStrategyWithdrawTaskData big;
  big.getId = "Redwithdraw02";
  // This test sets the tier's getCostAssets and the LocalHongBaoAllNum total, where the progress
  // tip test uses getRewardAmount and the current balance.
  big.getCostAssets = 50000;
  QZ::Main::GetCashManager::Instance().SetLocalGetWithdrawTaskList({big});
  QZ::Main::RegionInfoManager::Instance().SetCountryName("ID");
  QZ::Main::AssetManager::Instance().LocalHongBaoAllNum = 12345;
  ASSERT_TRUE(Show(UIFormId::GetCashGuideTipsForm));
  // This comes on top of the 0.6 s in Show. A picture taken sooner could catch the bar on its way,
  // before it reaches the probe at x 410.
  RunFor(1.5);  // the fill runs to the end
  const Engine::PixelBuffer pixels = Render("GetCashGuideTipsForm");
  // Both ends must be filled although 12345 is only about a quarter of 50000: the bar's final
  // length does not show the share reached.
  for (const int x : {130, 410}) {
    EXPECT_LT(Distance(At(pixels, x, 490), {0xFF, 0xC1, 0x07, 255}), 60) << "full bar at " << x;
  }
  EXPECT_GT(Ink(pixels, 225, 480, 315, 500, {0xFF, 0xC1, 0x07, 255}), 20) << "the amount on the bar";
  EXPECT_LT(Distance(At(pixels, 270, 425), {0xD8, 0x26, 0x2E, 255}), 60) << "the red packet";
  EXPECT_LT(Distance(At(pixels, 200, 645), kYellowButton), 60) << "yellow close button";
  EXPECT_GT(Ink(pixels, 200, 275, 340, 305, {0xF5, 0x8A, 0x25, 255}), 60) << "the title on its ribbon";
}

INSTANTIATE_TEST_SUITE_P(Languages, CashFormShot, testing::Values(Language::English, Language::Arabic),
                         [](const testing::TestParamInfo<Language>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // suffixes, and they must be unique, so a language added to the list
                           // needs a name that fits.
                           return Framework::LanguageName(info.param);
                         });

}  // namespace
