#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FormTest.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "game/economy/AssetEffectManager.h"
#include "game/economy/GetCashManager.h"
#include "game/economy/ui/AssetEffectForm.h"
#include "support/ContentDir.h"

namespace {

using namespace QZ::Main;

// The fly effect from its shipped template and form row, flying to a
// red-packet target at (3, 4).
class RewardFlyEffectTest : public Testing::FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    std::ifstream in(Testing::ContentDir() / "UI/Cash/Prefabs/AssetEffectForm.prefab.json", std::ios::binary);
    ASSERT_TRUE(in);
    content->Write("UI/Cash/Prefabs/AssetEffectForm.prefab.json",
                   std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    Table<QZUIFormInfo>("\t10006\t\tCash\tAssetEffectForm\tTop\tTrue\tFalse\n");
    target = Engine::GameObject::Create("HongBaoIcon");
    target->transform()->SetPosition({3, 4, 0});
    Effects().EndTransform_HB = target->transform();
    Engine::Random::Reset(11);
  }

  static AssetEffectManager& Effects() { return AssetEffectManager::Instance(); }
  AssetEffectForm* Form() const {
    return dynamic_cast<AssetEffectForm*>(UIExtension::GetUIForm(ui, UIFormId::AssetEffectForm));
  }
  // Plays a red-packet effect of `money` and counts its completions.
  void Fly(double money) {
    Effects().ShowAssetEffect(AssetEffectData(AssetType::HongBao, money, 1, true, [this] {
      ++completions;
      iconsLeftAtCompletion = Form() ? static_cast<int>(Form()->ListRedPacks.size()) : -1;
    }));
  }

  Engine::GameObject* target = nullptr;
  int completions = 0;
  int iconsLeftAtCompletion = -1;
};

TEST_F(RewardFlyEffectTest, IconCountFollowsTheCashValueOfThePlatformAsset) {
  // The rate is looked up under the platform's asset name; an entry under
  // the enumeration's name is never read.
  GetCashManager::Instance().LocalGetStrategyAssetList = {
      {std::string("红包"), 10.0}, {std::string("HongBao"), 1000.0}, {std::string("元宝"), 100.0}};
  struct Case {
    AssetType type;
    double money;
    bool gotoLocal;
    int icons;
  };
  const Case cases[] = {
      {AssetType::HongBao, -1, true, 8},        {AssetType::HongBao, 0, true, 3},
      {AssetType::HongBao, 1, true, 3},         // 0.1 is below the single-precision 0.1
      {AssetType::HongBao, 1.00000001, true, 3}, // still below 0.10000000149
      {AssetType::HongBao, 1.00001, true, 4},   {AssetType::HongBao, 2, true, 4},
      {AssetType::HongBao, 3, true, 5},         // 0.3 is below 0.30000001192
      {AssetType::HongBao, 3.0000002, true, 6}, {AssetType::HongBao, 5, true, 6},
      {AssetType::HongBao, 5.001, true, 8},     {AssetType::YuanBao, 30, true, 5},
      {AssetType::HongBao, 0.3, false, 5},      // the platform account lists no rate: 1
      {AssetType::HongBao, 3, false, 8},        {AssetType::Box, 1e9, true, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Effects().CoinCount(c.type, c.money, c.gotoLocal), c.icons)
        << static_cast<int>(c.type) << " " << c.money << " local " << c.gotoLocal;
  }
}

TEST_F(RewardFlyEffectTest, AHiddenOrMissingTargetLandsTheAmountAtOnce) {
  target->SetActive(false);
  Fly(100);
  EXPECT_EQ(completions, 1) << "hidden target";
  Effects().EndTransform_HB = nullptr;
  Fly(100);
  EXPECT_EQ(completions, 2) << "no target";
  Settle();
  EXPECT_EQ(Form(), nullptr) << "no form opens";
}

TEST_F(RewardFlyEffectTest, TheLastArrivalCompletesOnceAndTheFormClosesItself) {
  Fly(100);  // rate 1: eight icons
  Settle();
  AssetEffectForm* form = Form();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->data.Count, 8);
  EXPECT_EQ(form->data.End, Engine::Vector3(3, 4, 0));
  RunFor(0.5);
  EXPECT_EQ(completions, 0) << "icons are still flying";
  EXPECT_FALSE(form->ListRedPacks.empty());
  RunFor(1.5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(iconsLeftAtCompletion, 0) << "every icon had arrived";
  EXPECT_EQ(Form(), nullptr) << "closed once its icons are gone";
}

TEST_F(RewardFlyEffectTest, AFormClosedMidFlightStillLandsTheAmountOnce) {
  Fly(100);
  Settle();
  ASSERT_NE(Form(), nullptr);
  RunFor(0.3);
  ASSERT_EQ(completions, 0);
  UIExtension::CloseUIForm(ui, UIFormId::AssetEffectForm);
  EXPECT_EQ(completions, 1);
  RunFor(2.0);
  EXPECT_EQ(completions, 1) << "icons of the closed form do not complete it again";

  // The pooled form flies the next effect in full.
  Fly(100);
  Settle();
  RunFor(2.0);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(Form(), nullptr);
}

// An icon's curve bends through a control point beside the middle of its
// flight, by up to 1.5 layout units: at the full 150 canvas units, 75 pixels
// on a screen of half the reference size, so the curve's middle sample lies
// half of that beside the middle.
TEST_F(RewardFlyEffectTest, TheCurveBendsUpToOneHundredFiftyCanvasUnitsOnScreen) {
  DrawAt(540, 960);
  constexpr float kPixelsPerCanvasUnit = 0.5f;
  Engine::Random::ForceNext({AssetEffectForm::CurveSpread});  // the first icon's bend, at its widest
  Fly(100);
  Settle();
  RunFor(AssetEffectForm::ScaleInSeconds + 0.02);
  AssetEffectForm* form = Form();
  ASSERT_NE(form, nullptr);
  ASSERT_FALSE(form->ListRedPacks.empty());
  const std::vector<Engine::Vector3>& path = form->ListRedPacks.front().path;
  ASSERT_GT(path.size(), 10u);  // t = 0 up to 1 by 0.05, then the end: the 11th is t = 0.5
  const Engine::Vector3 middle = (form->data.Start + form->data.End) * 0.5f;
  EXPECT_NEAR(path[10].x - middle.x, 0.5f * 150 * kPixelsPerCanvasUnit, 0.01f);
  EXPECT_NEAR(path[10].y, middle.y, 0.01f);
}

TEST(RewardFlyCurve, BezierSamplesRunFromTheFirstToTheLastControlPoint) {
  const std::vector<Engine::Vector3> points{{0, 0, 5}, {1, 2, 5}, {2, 0, 5}};
  const auto curve = AssetEffectManager::draw_bezier_curves(points, 0.25f);
  ASSERT_EQ(curve.size(), 6u);  // t = 0, 0.25, 0.5, 0.75, 1 and the last point
  EXPECT_EQ(curve.front(), Engine::Vector3(0, 0, 0)) << "z is not interpolated";
  EXPECT_EQ(curve[2], Engine::Vector3(1, 1, 0)) << "the quadratic's middle";
  EXPECT_EQ(curve.back(), points.back());
  EXPECT_EQ(AssetEffectManager::calc_combination_number(4, 5), (std::vector<double>{1, 4, 6, 4, 1}));
}

}  // namespace
