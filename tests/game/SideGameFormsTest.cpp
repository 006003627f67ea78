/*
 * Plays the side games (prize wheel, dice bet, treasure boxes) through their shipped forms and
 * checks both the screen and the managers behind it. A test usually sets up the managers first,
 * opens the form, calls its click handlers and runs the clock until animations or countdowns are
 * over. Random draws are forced where a result has to be known. Some tests swap the shared form
 * opener for a recorder once their own form is open, and must put it back to null before they end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShippedFormTest.h"
#include "engine/platform/Random.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/AssetManager.h"
#include "game/economy/GetCashManager.h"
#include "game/lobby/GuideManager.h"
#include "game/lobby/LuckyManager.h"
#include "game/lobby/TreasureBoxManager.h"
#include "game/lobby/TurntableManager.h"
#include "game/lobby/ui/LuckPlayForm.h"
#include "game/lobby/ui/LuckyForm.h"
#include "game/lobby/ui/TreasureBoxForm.h"
#include "game/lobby/ui/TurntableForm.h"
#include "game/match/GameDataManager.h"
#include "game/match/ui/FormFind.h"
#include "game/platform/QZNormalMissionsProgressData.h"
#include "game/startup/RegionInfoManager.h"
#include "game/startup/ui/GameForms.h"

namespace {

using namespace QZ::Main;

class SideGameFormsTest : public Testing::ShippedFormTest {
 protected:
  // The base set-up has to run first because it provides what the tests build on. The clock is
  // then fixed, so daily counts and countdowns do not depend on the date of the run.
  void SetUp() override {
    ShippedFormTest::SetUp();
    clock->SetUtcNow(Utc(2026, 5, 4, 10));
  }
  // The ledger's view of today's uses of local missions: {id, uses done} of one use a day.
  static void MissionsUsed(const std::vector<std::pair<const char*, int>>& missions) {
    // With one use a day, {"LuckyGuess", 1} is used up while {"LuckyBox", 0} has one left. The
    // whole list is replaced, so missions not named are absent from it.
    std::vector<QZMissionProgressData> list;
    for (const auto& [id, done] : missions) {
      QZMissionProgressData progress;
      progress.getId = std::string(id);
      progress.getFrequency = 1;
      progress.getTimesDone = done;
      list.push_back(progress);
    }
    QZNormalMissionsProgressData data;
    data.getMissionList = list;
    AssetManager::Instance().LocalNormalMissionsProgressData = data;
  }
  // A missing label gives "<missing>" rather than an empty text, so a check for "" passes only if
  // the label exists and is blank.
  std::string TextAt(const Engine::Transform* root, const char* path) {
    auto text = FormFind::Get<Engine::Text>(root, path);
    return text ? text->text() : "<missing>";
  }
};

TEST_F(SideGameFormsTest, TheSpinButtonIsFreeAgainAfterAnUpgradeWithoutARise) {
  TurntableManager& wheel = TurntableManager::Instance();
  wheel.NewDayInit(true);
  wheel.AddTurnTime();  // one spin made: the upgrade goes from round 0 to round 1
  auto* form = OpenForm<TurntableForm>(UIFormId::TurntableForm, TurntableFormData{});
  ASSERT_NE(form, nullptr);

  // The button is locked as soon as the upgrade starts and is freed only when the animation has
  // run, so it is checked on both sides of the wait.
  form->InitData(true);
  EXPECT_TRUE(form->isClickBtn) << "the banner and floats run";
  RunFor(4.0, 0.05);
  EXPECT_FALSE(form->isClickBtn) << "the last float freed the button";

  // With both tables equal no prize has grown and no float runs, so there is no last float to free
  // the button. The form has to free it by another path, or the wheel would stay locked.
  wheel.LastHFTurntableInfo = wheel.CurHFTurntableInfo;  // the same slots: nothing rises
  form->InitData(true);
  RunFor(4.0, 0.05);
  EXPECT_FALSE(form->isClickBtn);
}

// Each slot whose prize grew floats its "+N" 0.3 layout units (30 canvas
// units: 15 pixels on a screen of half the reference size) straight up the
// screen, then hides it and puts it back.
TEST_F(SideGameFormsTest, TheUpgradeFloatsEachRiseThirtyCanvasUnitsUpTheScreen) {
  DrawAt(540, 960);
  constexpr float kPixelsPerCanvasUnit = 0.5f;
  TurntableManager& wheel = TurntableManager::Instance();
  wheel.NewDayInit(true);
  wheel.AddTurnTime();
  auto* form = OpenForm<TurntableForm>(UIFormId::TurntableForm, TurntableFormData{});
  ASSERT_NE(form, nullptr);
  // Follows one slot's floating text: whether it was ever seen, and where it was in the last frame
  // it was visible.
  struct Float {
    Engine::Transform* text = nullptr;
    bool shown = false;
    Engine::Vector3 last;
  };
  std::vector<Float> floats;
  // The nodes are numbered from 1, so the loop runs from 1 up to and including SlotCount.
  for (int slot = 1; slot <= TurntableForm::SlotCount; ++slot) {
    Engine::Transform* text = form->transform()->Find("Table/EffectContent/Content/BaseText_" + std::to_string(slot));
    ASSERT_NE(text, nullptr) << slot;
    floats.push_back({text, false, Engine::Vector3()});
  }

  form->InitData(true);
  for (double t = 0; t < 4.0; t += kFrame) {
    Step();
    for (Float& f : floats) {
      // Hidden texts are skipped because a finished float is moved back to its start; reading it
      // then would overwrite the height it reached.
      if (!f.text->gameObject()->activeSelf()) continue;
      f.shown = true;
      f.last = f.text->position();
    }
  }
  int floated = 0;
  for (const Float& f : floats) {
    if (!f.shown) continue;
    ++floated;
    EXPECT_FALSE(f.text->gameObject()->activeSelf());
    // The text is back at its start by now, so the difference is the full rise: 30 canvas units at
    // 0.5 pixels each give 15 pixels. Half a pixel of tolerance allows for the last visible frame
    // falling just short of the top.
    const Engine::Vector3 rise = f.last - f.text->position();  // from where it was put back
    EXPECT_NEAR(rise.y, 30 * kPixelsPerCanvasUnit, 0.5f) << f.text->gameObject()->name();
    EXPECT_NEAR(rise.x, 0.0f, 0.01f) << f.text->gameObject()->name();
  }
  // Slots that never floated are skipped above, so without this the test would pass even if
  // nothing moved.
  EXPECT_GT(floated, 0);
}

TEST_F(SideGameFormsTest, AFreeSpinTurnsTheDiscAndCountsTheSpin) {
  TurntableManager& wheel = TurntableManager::Instance();
  wheel.NewDayInit(true);
  auto* form = OpenForm<TurntableForm>(UIFormId::TurntableForm, TurntableFormData{});
  ASSERT_NE(form, nullptr);
  RunFor(1.5, 0.05);
  // Forced after the form has opened and right before the click, so that nothing drawn during the
  // opening uses the values up.
  Engine::Random::ForceNext({0.1, 3});  // the first slot, three full turns
  form->OnLuckdrawClick();
  EXPECT_TRUE(form->isTrun);
  // The spin is counted at the click and not when the disc stops: both counts are checked while it
  // is still turning.
  EXPECT_EQ(wheel.turnTableData.DialPlayNums(), 1);
  EXPECT_EQ(wheel.turnTableData.HadFreeTime(), 1);
  RunFor(6.0, 0.05);
  EXPECT_FALSE(form->isTrun);
  // The free spin is gone, so this one raises the total to 2 and leaves the free count at 1. Its
  // draws are not forced, and where it lands is not checked.
  form->OnLuckdrawClick();  // an advert spin, watched on the desktop's simulated host
  RunFor(6.0, 0.05);
  EXPECT_EQ(wheel.turnTableData.DialPlayNums(), 2);
  EXPECT_EQ(wheel.turnTableData.HadFreeTime(), 1) << "no free spin used";
}

TEST_F(SideGameFormsTest, TheFirstRollWinsAndALaterLossFeedsThePool) {
  LuckyManager& lucky = LuckyManager::Instance();
  lucky.bigSamll = BigSamll::Big;
  auto* form = OpenForm<LuckPlayForm>(UIFormId::LuckPlayForm, LuckPlayFormData{500});
  ASSERT_NE(form, nullptr);
  // No dice are forced for this roll, so the winning 11 against Big has to come from the game's
  // own handling of a first roll.
  RunFor(2.5, 0.05);
  EXPECT_EQ(form->Index1 + form->Index2, 11);
  EXPECT_EQ(lucky.RecordList, std::vector<int>{11});
  EXPECT_EQ(lucky.luckyData.PlayCount, 1);
  EXPECT_EQ(lucky.luckyData.PrizePoolCount, 0.0f);
  RunFor(3.0, 0.05);
  EXPECT_FALSE(IsOpen(UIFormId::LuckPlayForm)) << "closed 3 s after the result";

  // A draw is one less than the face it gives, so 1 and 2 become 2 and 1. The sum of 3 loses
  // against Big, and a tenth of the stake of 500 goes to the pool: 50.
  Engine::Random::ForceNext({1, 2});  // faces 2 and 1: a sum of 3 against Big
  form = OpenForm<LuckPlayForm>(UIFormId::LuckPlayForm, LuckPlayFormData{500});
  ASSERT_NE(form, nullptr);
  RunFor(2.5, 0.05);
  EXPECT_EQ(lucky.RecordList, (std::vector<int>{11, 3}));
  EXPECT_FLOAT_EQ(lucky.luckyData.PrizePoolCount, 50.0f);
  EXPECT_EQ(TextAt(form->transform(), "Content/ContentNode/Lose/BaseImage/BaseText"), "YOU LOST");
}

TEST_F(SideGameFormsTest, AWinThatCannotBePaidSaysSo) {
  // The only use of the day is already spent, so the roll still wins but its prize cannot be paid,
  // and the win panel has to show the limit text instead.
  MissionsUsed({{"LuckyGuess", 1}});
  LuckyManager::Instance().bigSamll = BigSamll::Samll;
  auto* form = OpenForm<LuckPlayForm>(UIFormId::LuckPlayForm, LuckPlayFormData{500});
  ASSERT_NE(form, nullptr);
  RunFor(2.5, 0.05);
  EXPECT_EQ(TextAt(form->transform(), "Content/ContentNode/Win/BaseImage/BaseText"),
            localization->GetString("Common.IssuanceLimited"));
}

TEST_F(SideGameFormsTest, TheBoxStoreCountsDownAndShowsTheStockWhenEmpty) {
  MissionsUsed({{"LuckyBox", 0}, {"LuckyBoxAd", 0}});
  TreasureBoxManager::Instance().AddBox(1);
  auto* form = OpenForm<TreasureBoxForm>(UIFormId::TreasureBoxForm, false);
  ASSERT_NE(form, nullptr);
  RunFor(1.0, 0.05);
  // Only the first seven characters are compared, so any time from 00:09:50 to 00:09:59 passes and
  // the exact second does not matter.
  EXPECT_EQ(TextAt(form->transform(), "ContentNode/TimeNode/Time").substr(0, 7), "00:09:5");
  // Together with the second already run this goes past the ten minutes; coarse steps of 1 s keep
  // the number of frames down.
  RunFor(600.0, 1.0);
  EXPECT_EQ(TextAt(form->transform(), "ContentNode/TimeNode/Time"), "") << "empty once the time is over";
  form->OnGetClickEevnt();  // ready: opens free
  RunFor(2.0, 0.05);
  EXPECT_EQ(TreasureBoxManager::Instance().treasureBoxData.mBoxCount, 0);
  EXPECT_EQ(TextAt(form->transform(), "ContentNode/CountText"), "X 0");
}

TEST_F(SideGameFormsTest, ABoxPickedUpInTheTutorialOpensFreeAndCounts) {
  MissionsUsed({{"LuckyBox", 0}, {"LuckyBoxAd", 0}});
  // Counts calls of the form's close callback, so a second call would fail the test as well as a
  // missing one. The callback holds a reference to it.
  int closed = 0;
  auto* form = OpenForm<TreasureBoxOpenNowForm>(UIFormId::TreasureBoxOpenNowForm,
                                                TreasureBoxOpenNowFormFData{true, [&] { ++closed; }});
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(FormFind::Get<Engine::GameObject>(form->transform(), "ContentNode/GetBtn/AdIcon")->activeSelf())
      << "no advert during the tutorial";
  form->OnGetClickEevnt();
  RunFor(2.5, 0.05);
  EXPECT_FALSE(IsOpen(UIFormId::TreasureBoxOpenNowForm));
  EXPECT_EQ(closed, 1) << "the match goes on";
  EXPECT_EQ(TreasureBoxManager::Instance().treasureBoxData.mBoxCount, 0) << "opened at once, not stored";
}

TEST_F(SideGameFormsTest, AStoredPickedUpBoxJoinsTheStock) {
  // Finishing the guide first takes the game out of the tutorial, where boxes open free; this box
  // shows the advert icon instead.
  GameDataManager::Instance().CompleteGameGuide();
  int closed = 0;
  auto* form = OpenForm<TreasureBoxOpenNowForm>(UIFormId::TreasureBoxOpenNowForm,
                                                TreasureBoxOpenNowFormFData{false, [&] { ++closed; }});
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(FormFind::Get<Engine::GameObject>(form->transform(), "ContentNode/GetBtn/AdIcon")->activeSelf());
  EXPECT_FALSE(FormFind::Get<Engine::GameObject>(form->transform(), "ContentNode/StoreBtn")->activeSelf());
  // Runs just past the 2 s mark; the check before it makes sure the store button does not show
  // from the start.
  RunFor(2.1, 0.05);
  EXPECT_TRUE(FormFind::Get<Engine::GameObject>(form->transform(), "ContentNode/StoreBtn")->activeSelf())
      << "the store button shows after 2 s";
  // Closing the form is what stores the box. The stock goes up to 1, and that box starts its
  // countdown without a further click.
  form->OnCloseClickEvent();
  RunFor(1.0, 0.05);
  EXPECT_EQ(TreasureBoxManager::Instance().treasureBoxData.mBoxCount, 1);
  EXPECT_TRUE(TreasureBoxManager::Instance().IsOpening());
  EXPECT_EQ(closed, 1);
}

TEST_F(SideGameFormsTest, TheBetScreenFitsTheStakeToTheBalanceAndRefusesWhatItCannotTake) {
  RegionInfoManager::Instance().SetCountryName("IN");
  AssetManager::Instance().SetLocalHongBaoNum(1234);
  // Set before the form opens, which is when the stake is fitted: 2000 is more than the balance of
  // 1234, so it comes down to 1000. The options then show twice and three times that.
  LuckyManager::Instance().CurBet = 2000;
  auto* form = OpenForm<LuckyForm>(UIFormId::LuckyForm);
  ASSERT_NE(form, nullptr);
  const Engine::Transform* root = form->transform();
  EXPECT_EQ(LuckyManager::Instance().CurBet, 1000);
  EXPECT_EQ(TextAt(root, "Content/ContentNode/Options/HBLayer/CoinTxt"), "1,000");
  EXPECT_EQ(TextAt(root, "Content/ContentNode/Sleects/SelectToggle_1/CoinText"), "2,000");
  EXPECT_EQ(TextAt(root, "Content/ContentNode/Sleects/SelectToggle_2/CoinText"), "3,000");
  EXPECT_EQ(TextAt(root, "Content/ContentNode/Sleects/SelectToggle_2/Title"), "3X");
  EXPECT_EQ(LuckyManager::Instance().bigSamll, BigSamll::Samll) << "the first toggle is chosen when built";

  std::vector<std::string> toasts;
  // Keeps only the texts sent to the message dialog. The pointer form of any_cast gives null for
  // data of another type instead of throwing, so other forms pass through unharmed.
  GameForms::Instance().opener = [&](UIFormId id, std::any data, UiFormOpenType) {
    if (const auto* text = std::any_cast<std::string>(&data); id == UIFormId::MsgDialogForm && text)
      toasts.push_back(*text);
  };
  AssetManager::Instance().SetLocalHongBaoNum(400);
  // Fits the stake again to the lower balance: 400 leaves no stake to choose, so it drops to 0 and
  // the start below is refused.
  form->RefreshUI();
  EXPECT_EQ(LuckyManager::Instance().CurBet, 0);
  form->OnStartGameClick();
  EXPECT_EQ(toasts, std::vector<std::string>{localization->GetString("Common.AssetNotEnough")});
  EXPECT_FALSE(form->IsClickBtn) << "a refusal frees the button";
  // The recorder refers to a local vector while GameForms is shared, so it must be gone before the
  // test returns.
  GameForms::Instance().opener = nullptr;
}

// The guide button queues three steps, each with the finger at a control
// plus an offset in layout units (100 canvas units each: 50 pixels on a
// screen of half the reference size), and opens the guide overlay.
TEST_F(SideGameFormsTest, TheGuideFingersSitAtTheirOffsetsFromTheControlsOnScreen) {
  DrawAt(540, 960);
  constexpr float kPixelsPerUnit = 50.0f;
  auto* form = OpenForm<LuckyForm>(UIFormId::LuckyForm);
  ASSERT_NE(form, nullptr);
  std::vector<UIFormId> opened;
  // Only notes which form is asked for; the guide overlay itself does not open, so the queued
  // steps stay as they are for the checks.
  GameForms::Instance().opener = [&](UIFormId id, std::any, UiFormOpenType) { opened.push_back(id); };
  GuideManager& guides = GuideManager::Instance();
  // The queue belongs to a shared manager, so steps left in it would upset the count of three.
  guides.ClearQueue();
  form->OnGuideClick();

  const struct {
    const char* target;
    const char* control;
    float dx, dy;
  } steps[] = {{"Toos/Guide1", "Content/ContentNode/Sleects/SelectToggle_2", 0.7f, -0.5f},
               {"Toos/Guide2", "Content/ContentNode/Options/Add", 0.5f, -0.4f},
               {"Toos/Guide3", "Content/ContentNode/RollDice/Button", 0.8f, -0.4f}};
  ASSERT_EQ(guides.GuideList.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const GuideFormData& step = *guides.GuideList[i];
    EXPECT_EQ(step.mIndex, static_cast<int>(i) + 1);
    EXPECT_EQ(step.mTRectransform.get(), form->transform()->Find(steps[i].target)) << steps[i].target;
    // Measured from the control, in pixels with y pointing up. For the Add button, 0.5 and -0.4
    // units at 50 pixels each put the finger 25 pixels to the right and 20 below.
    const Engine::Vector3 finger = step.fingerPosition - form->transform()->Find(steps[i].control)->position();
    EXPECT_NEAR(finger.x, steps[i].dx * kPixelsPerUnit, 0.01f) << steps[i].control;
    EXPECT_NEAR(finger.y, steps[i].dy * kPixelsPerUnit, 0.01f) << steps[i].control;
    EXPECT_TRUE(step.IsShowFinger);
  }
  // Three steps are queued but the overlay is opened once.
  EXPECT_EQ(opened, std::vector<UIFormId>{UIFormId::GuideForm});
  guides.ClearQueue();
  GameForms::Instance().opener = nullptr;
}

TEST_F(SideGameFormsTest, WithoutAnExchangeInTheLocalStrategyTheRollDoesNotStart) {
  RegionInfoManager::Instance().SetCountryName("IN");
  // The balance covers the stake of 500, so the refusal cannot come from a lack of funds and has
  // to come from the emptied exchange list.
  AssetManager::Instance().SetLocalHongBaoNum(1234);
  LuckyManager::Instance().CurBet = 500;
  auto* form = OpenForm<LuckyForm>(UIFormId::LuckyForm);
  ASSERT_NE(form, nullptr);
  std::vector<UIFormId> opened;
  GameForms::Instance().opener = [&](UIFormId id, std::any, UiFormOpenType) { opened.push_back(id); };
  GetCashManager::Instance().LocalGetStrategyExchangeTaskList.clear();
  form->OnStartGameClick();
  // Neither the roll nor a message dialog may open: the recorder would have noted either.
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(form->IsClickBtn) << "the button is free again";
  GameForms::Instance().opener = nullptr;
}

}  // namespace
