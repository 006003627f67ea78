/*
 * Opens the player bar over a running UI and checks its layouts, the targets it offers to flying
 * rewards, the popping amounts, the level text and the way out of a match. The tests change the
 * bar either by a direct call, whose effect is checked at once, or by firing a UI event, after
 * which they step some frames before looking. Widgets are found by their path in the form's
 * hierarchy.
 */
#include <gtest/gtest.h>

#include "game/economy/AssetEffectManager.h"
#include "game/economy/AssetFormData.h"
#include "game/match/ui/PlayerInfoForm.h"
#include "game/match/ui/ResultForm.h"
#include "game/startup/UIChange.h"
#include "game/startup/ui/UiManager.h"
#include "MatchScreenTest.h"

namespace {

using namespace QZ::Main;

class PlayerInfoBar : public Testing::MatchScreenTest {
 protected:
  // Gives null when the form is not open after three frames or is of another type, so callers
  // assert on it before use.
  PlayerInfoForm* OpenBar() {
    UiManager::Instance().OpenUIForm(UIFormId::PlayerInfoForm);
    Step(3);
    return dynamic_cast<PlayerInfoForm*>(UIExtension::GetUIForm(ui, UIFormId::PlayerInfoForm));
  }
  // A missing path counts as hidden. A widget whose own flag is on is hidden too when one of its
  // parents is off.
  static bool Shown(const Engine::Component& form, const std::string& path) {
    Engine::Transform* at = form.transform()->Find(path);
    return at && at->gameObject()->activeInHierarchy();
  }
};

// Over the match the bar shows the match group (with its exit button) and
// the red-packet counter only once the tutorial is complete; over the lobby
// the upper group and the settings.
TEST_F(PlayerInfoBar, TheLayoutFollowsTheScreenBelowAndTheTutorial) {
  PlayerInfoForm* bar = OpenBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(Shown(*bar, "Content/Top1/Btn_Set"));
  // Goes through the event, as a screen change would; the calls to ButtonShow further down skip
  // that step and need no frames.
  UIChange::Fire(this, UIChangeEventType::PlayeFormButtonShow, std::any(UIFormId::GameForm));
  Step(2);
  EXPECT_FALSE(Shown(*bar, "Content/Top2/Btn_ExitGame")) << "the tutorial match cannot be left";
  EXPECT_FALSE(Shown(*bar, "Content/HBLayer"));
  EXPECT_FALSE(Shown(*bar, "Content/Top1"));
  Veteran();
  // The layout is asked for again because the tutorial state has changed since the last request.
  bar->ButtonShow(UIFormId::GameForm);
  EXPECT_TRUE(Shown(*bar, "Content/Top2/Btn_ExitGame"));
  EXPECT_TRUE(Shown(*bar, "Content/HBLayer"));
  bar->ButtonShow(UIFormId::HomeForm);
  EXPECT_TRUE(Shown(*bar, "Content/Top1/Btn_Set"));
  EXPECT_FALSE(Shown(*bar, "Content/Top2"));
}

// The bar is where rewards fly: its red-packet layer, ingots and boxes.
TEST_F(PlayerInfoBar, ItsCountersAreTheFlyEffectsTargets) {
  PlayerInfoForm* bar = OpenBar();
  ASSERT_NE(bar, nullptr);
  const AssetEffectManager& effects = AssetEffectManager::Instance();
  // Compares the objects themselves, so a target left from another instance of the bar would fail.
  EXPECT_EQ(effects.EndTransform_HB.get(), bar->transform()->Find("Content/HBLayer"));
  EXPECT_EQ(effects.EndTransform_YB.get(), bar->transform()->Find("Content/Top1/YBLayer"));
  EXPECT_EQ(effects.EndTransform_Box.get(), bar->transform()->Find("Content/Top2/BoxNode"));
  EXPECT_EQ(PlayerInfoForm::HongBaoTransform.get(), effects.EndTransform_HB.get());
}

TEST_F(PlayerInfoBar, AGrowingBalancePopsItsAmountForOneSecond) {
  Veteran();
  PlayerInfoForm* bar = OpenBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(Shown(*bar, "Content/HBLayer/Bg/CoinHitTxt"));
  AssetOffset offset;
  // Only the red-packet balance grows, so the ingot counter must show no pop.
  offset.HongBaoOffset = 120;
  bar->RefreshAsset(&offset);
  EXPECT_TRUE(Shown(*bar, "Content/HBLayer/Bg/CoinHitTxt"));
  EXPECT_EQ(Text(*bar, "Content/HBLayer/Bg/CoinHitTxt"), "+120");
  EXPECT_FALSE(Shown(*bar, "Content/Top1/YBLayer/Bg/CoinHitTxt"));
  // The extra 0.1 s carries the run past the end of the pop.
  RunFor(PlayerInfoForm::HitTime + 0.1);
  EXPECT_FALSE(Shown(*bar, "Content/HBLayer/Bg/CoinHitTxt"));
}

// The pop starts on the balance and rises 0.2 layout units, 20 canvas units:
// 10 screen pixels on a screen of half the reference size.
TEST_F(PlayerInfoBar, TheBalancePopRisesTwentyCanvasUnitsOnScreen) {
  DrawAt(540, 960);
  Veteran();
  PlayerInfoForm* bar = OpenBar();
  ASSERT_NE(bar, nullptr);
  // A copy of the starting position, while `pop` below is a pointer and is read anew at each
  // check.
  const Engine::Vector3 balance = bar->transform()->Find("Content/HBLayer/Bg/CoinTxt")->position();
  const Engine::Transform* pop = bar->transform()->Find("Content/HBLayer/Bg/CoinHitTxt");
  AssetOffset offset;
  offset.HongBaoOffset = 120;
  bar->RefreshAsset(&offset);
  EXPECT_EQ(pop->position(), balance);
  RunFor(PlayerInfoForm::HitTime * 0.5);
  // Halfway through, the pop must be moving but not yet at its end. The wide bounds leave the
  // shape of the movement open.
  const float halfway = pop->position().y - balance.y;
  EXPECT_GT(halfway, 1.0f);
  EXPECT_LT(halfway, 10.0f);
  RunFor(PlayerInfoForm::HitTime * 0.5 + 0.1);
  EXPECT_FALSE(Shown(*bar, "Content/HBLayer/Bg/CoinHitTxt"));
  // A hidden pop keeps its last position, so the full rise can still be measured after it has
  // gone.
  EXPECT_NEAR(pop->position().y - balance.y, 10.0f, 0.01f);
  EXPECT_FLOAT_EQ(pop->position().x, balance.x);
}

TEST_F(PlayerInfoBar, TheLevelTextAfterALevelUpAndAfterTheNextRefresh) {
  PlayerInfoForm* bar = OpenBar();
  ASSERT_NE(bar, nullptr);
  const int level = PlayerManager::Instance().UserData().mPlayerLevel;
  EXPECT_EQ(Text(*bar, "Content/Top1/PersonalCenterLayer/LevelBG/Text_Level"), "LV." + std::to_string(level));
  // Fires the event without raising the level, so the number stays and the format alone changes:
  // at level 5, "LV.5" becomes "Lv 5" until the next refresh.
  UIChange::Fire(this, UIChangeEventType::LevelUp);
  Step(2);
  EXPECT_EQ(Text(*bar, "Content/Top1/PersonalCenterLayer/LevelBG/Text_Level"), "Lv " + std::to_string(level));
  UIChange::Fire(this, UIChangeEventType::RefreshProp);
  Step(2);
  EXPECT_EQ(Text(*bar, "Content/Top1/PersonalCenterLayer/LevelBG/Text_Level"), "LV." + std::to_string(level));
}

// Confirming the exit of a four-side match before any side is home ends it
// with the player in fourth place.
TEST_F(PlayerInfoBar, LeavingAMatchShowsTheResultAtTheCurrentStanding) {
  Veteran();
  PlayerInfoForm* bar = OpenBar();
  ASSERT_NE(bar, nullptr);
  // The match is started through the manager and not by a layout call, so the bar has to follow
  // the match screen by itself.
  GameManager::Instance().SetGameData(CreateGameData(GameMode::Local, ChessTeam::Blue, MapSize::Normal, 4, 4, 0));
  GameManager::Instance().CreateGame();
  ASSERT_TRUE(WaitForForm());
  Step(2);
  EXPECT_FALSE(Shown(*bar, "Content/Top1/Btn_Set")) << "the match layout";
  // The exit button only opens the question; the match ends once the confirm button is tapped.
  ASSERT_TRUE(TapIn(*bar, "Content/Top2/Btn_ExitGame"));
  Step(3);
  auto* confirm = UIExtension::GetUIForm(ui, UIFormId::QZConfirmForm);
  ASSERT_NE(confirm, nullptr);
  ASSERT_TRUE(TapIn(*confirm, "Main/ButtonArea/Confirm"));
  Step(5);
  auto* result = dynamic_cast<ResultForm*>(UIExtension::GetUIForm(ui, UIFormId::ResultForm));
  ASSERT_NE(result, nullptr);
  // With no side home yet, all four places are open and the player leaving takes the last.
  EXPECT_EQ(result->Data().ranking, 4);
  EXPECT_EQ(Form(), nullptr) << "the match screen closed with the match";
  EXPECT_TRUE(Shown(*bar, "Content/Top1/Btn_Set")) << "the bar shows the lobby's layout again";
  EXPECT_FALSE(Shown(*bar, "Content/Top2"));
}

}  // namespace
