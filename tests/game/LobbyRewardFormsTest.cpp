#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "CashFormTest.h"
#include "engine/platform/Random.h"
#include "engine/ui/Image.h"
#include "game/economy/AssetManager.h"
#include "game/economy/ui/GetCashFormData.h"
#include "game/economy/GetCashManager.h"
#include "game/economy/AssetSelectFormData.h"
#include "game/lobby/ui/BubbleForm.h"
#include "game/startup/RegionInfoManager.h"

namespace {

using namespace QZ::Main;
using Testing::CashForms;

using LobbyRewardForms = CashForms;

int OpenedCount(const std::vector<CashForms::Opened>& opened, UIFormId id) {
  int count = 0;
  for (const auto& o : opened) count += o.id == id;
  return count;
}

// Five "Bubble" uses a day on the local account, none made.
void BubbleUsesLeft() {
  QZNormalMissionsProgressData progress;
  QZMissionProgressData bubble;
  bubble.getId = "Bubble";
  bubble.getFrequency = 5;
  progress.getMissionList = std::vector{bubble};
  AssetManager::Instance().LocalNormalMissionsProgressData = progress;
}

TEST_F(LobbyRewardForms, BubbleWithoutUsesLeavesAndReturnsOnceAnAdvertIsReady) {
  Open<BubbleForm>(UIFormId::BubbleForm, BubbleFormData{0, 100, 200, 300, 400});
  // No "Bubble" uses on the local account: the bubble closes at once.
  EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::BubbleForm));
  RunFor(59.0);
  EXPECT_EQ(OpenedCount(opened, UIFormId::BubbleForm), 0);
  RunFor(2.0);  // the host has a rewarded advert ready
  ASSERT_EQ(OpenedCount(opened, UIFormId::BubbleForm), 1);
  const auto* data = std::any_cast<BubbleFormData>(&opened.back().data);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->x_max, 200);
  RunFor(61.0);
  EXPECT_EQ(OpenedCount(opened, UIFormId::BubbleForm), 1) << "one return per close";
}

TEST_F(LobbyRewardForms, ProgressTipLeadsToTheCashOutScreenOnlyWhenFull) {
  QZNormalStrategyWithdrawTaskData first;
  first.getId = "FirstWithdraw";
  first.getRewardAmount = 100;
  GetCashManager::Instance().SetLocalGetWithdrawTaskList({first});
  RegionInfoManager::Instance().SetCountryName("ID");
  for (double balance : {40.0, 100.0}) {
    opened.clear();
    AssetManager::Instance().SetLocalHongBaoNum(balance);
    auto* form = Open<MyVQXUGuiForm>(UIFormId::GetCashProgressTipForm);
    ASSERT_NE(form, nullptr);
    const auto* fill = form->transform()->Find("Content/Content/Progress/Image")->gameObject()->GetComponent<Engine::Image>();
    EXPECT_FLOAT_EQ(fill->fillAmount(), static_cast<float>(balance / 100));
    Click(form, "Content/Back");
    EXPECT_EQ(OpenedCount(opened, UIFormId::GetCashForm), balance >= 100 ? 1 : 0) << balance;
    RunFor(0.5);
    EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::GetCashProgressTipForm));
  }
}

TEST_F(LobbyRewardForms, BubbleWithUsesHopsAndOffersTheBubbleReward) {
  BubbleUsesLeft();
  auto* form = Open<BubbleForm>(UIFormId::BubbleForm, BubbleFormData{0, 100, 200, 300, 400});
  ASSERT_NE(form, nullptr);
  Engine::Transform* button = form->transform()->Find("Btn_Open");
  ASSERT_TRUE(button->gameObject()->activeSelf());
  const float x = button->position().x;
  EXPECT_GE(x, 100);
  EXPECT_LE(x, 200);
  RunFor(21.0);  // one hop within 14 to 20 s
  ASSERT_TRUE(UIExtension::HasUIForm(ui, UIFormId::BubbleForm));
  EXPECT_NE(button->position().x, x) << "a new spot";
  Click(form, "Btn_Open");
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back().id, UIFormId::AssetSelectForm);
  const auto* offer = std::any_cast<AssetSelectFormData>(&opened.back().data);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->source, "Bubble");
  EXPECT_EQ(offer->normalMissionId, "Bubble");
  EXPECT_EQ(offer->adMissionId, "Bubble");
  RunFor(0.5);
  EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::BubbleForm));
}

// The bubble appears at its drawn spot and rises its drawn drift height
// (here 1 layout unit, 100 canvas units: 50 pixels on a screen of half the
// reference size) in 4 s; then it bobs 0.4 of that higher over 4 s and back.
TEST_F(LobbyRewardForms, TheBubbleRisesItsDriftHeightOnScreen) {
  DrawAt(540, 960);
  constexpr float kPixelsPerCanvasUnit = 0.5f;
  BubbleUsesLeft();
  Engine::Random::ForceNext({150, 350, 1.0});  // x, y, drift height
  auto* form = Open<BubbleForm>(UIFormId::BubbleForm, BubbleFormData{0, 100, 200, 300, 400});  // 0.5 s on
  ASSERT_NE(form, nullptr);
  const Engine::Transform* bubble = form->transform()->Find("Btn_Open");
  EXPECT_GT(bubble->position().y, 350.0f) << "on its way up";
  // Up to 13.5 s after the spot was drawn, before the earliest hop: the bob
  // tops out at 8 s and is back down at 12 s.
  float top = bubble->position().y;
  float bottomOfBob = std::numeric_limits<float>::max();
  for (double t = 0; t < 13.0; t += kFrame) {
    Step();
    top = std::max(top, bubble->position().y);
    if (t > 5.5) bottomOfBob = std::min(bottomOfBob, bubble->position().y);
    ASSERT_FLOAT_EQ(bubble->position().x, 150);
  }
  const float risen = 350 + 100 * kPixelsPerCanvasUnit;
  EXPECT_NEAR(bottomOfBob, risen, 0.5f);
  EXPECT_NEAR(top, risen + 40 * kPixelsPerCanvasUnit, 0.5f);
}

}  // namespace
