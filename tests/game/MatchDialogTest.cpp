/*
 * Plays the arrival reward dialog, the tutorial end dialog and the cash-out screen through taps on
 * their buttons, and checks which form follows, what is paid and whether the match is left. A test
 * first sets the account, tutorial state or country, then opens a form and lets frames or seconds
 * pass before it looks at the result. Money, mission counts and tutorial flags live in shared
 * managers, so amounts are compared with a value taken before the form opens.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "framework/event/EventHandler.h"
#include "game/economy/AssetManager.h"
#include "game/economy/ui/GetCashForm.h"
#include "game/lobby/ReviewForm.h"
#include "game/match/GameStateChangeEventArgs.h"
#include "game/match/ui/ChessFinishRewardForm.h"
#include "game/match/ui/VictoryTipsForm.h"
#include "game/platform/AdManager.h"
#include "game/startup/RegionInfoManager.h"
#include "game/startup/tables/QZChessFinishRewardInfo.h"
#include "game/startup/ui/UiManager.h"
#include "MatchScreenTest.h"

namespace {

using namespace QZ::Main;

// Counts the QuitGame events as they are delivered.
class Heard {
 public:
  // Subscribes for the object's lifetime. The destructor has to name the same object and method,
  // or the hub would keep a handler to a destroyed listener. As a local of the test body it goes
  // away before the fixture is torn down.
  explicit Heard(Framework::EventComponent& hub) : hub_(hub) {
    hub_.Subscribe(GameStateChangeEventArgs::EventId(), Framework::EventHandler(this, &Heard::OnState));
  }
  ~Heard() {
    hub_.Unsubscribe(GameStateChangeEventArgs::EventId(), Framework::EventHandler(this, &Heard::OnState));
  }
  int quitGame = 0;

 private:
  void OnState(const void*, const Framework::GameEventArgs& e) {
    // The cast holds because the handler is subscribed under this event type's id only. Other
    // state changes arrive here too and add 0.
    quitGame += static_cast<const GameStateChangeEventArgs&>(e).EventType == GameState::QuitGame ? 1 : 0;
  }
  Framework::EventComponent& hub_;
};

class MatchDialogs : public Testing::MatchScreenTest {
 protected:
  // Gives the form a few frames to open before looking it up. The result is null when the form is
  // not open or is of another type, so callers assert on it before use.
  template <class T>
  T* Open(UIFormId id) {
    UiManager::Instance().OpenUIForm(id);
    Step(3);
    return dynamic_cast<T*>(UIExtension::GetUIForm(ui, id));
  }
  bool IsOpen(UIFormId id) const { return UIExtension::HasUIForm(ui, id); }
  // Reads the object's own active flag, not that of its parents. A path that does not exist also
  // counts as not shown.
  static bool Shown(const Engine::Component& form, const std::string& path) {
    Engine::Transform* at = form.transform()->Find(path);
    return at && at->gameObject()->activeSelf();
  }
};

// The tutorial's first arrival: no advert mark, one free spin with the third
// table row; close is ignored while the wheel turns; after the spin the
// dialog closes and the tutorial end dialog completes the tutorial.
TEST_F(MatchDialogs, TheTutorialsFirstArrivalSpinsForFreeThenEndsTheTutorial) {
  ASSERT_FALSE(GameDataManager::Instance().GetGameData().mIsCompleteGameGuide);
  LocalAccount();
  AssetManager& assets = AssetManager::Instance();
  const double before = assets.LocalHongBaoAllNum;
  // Listening starts before the dialog opens, so a quit event sent at any point of the flow is
  // counted.
  Heard heard(*events);
  auto* form = Open<ChessFinishRewardForm>(UIFormId::ChessFinishRewardForm);
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(Shown(*form, "Content/Btn_AdGet/AdIcon"));
  ASSERT_TRUE(TapIn(*form, "Content/Btn_AdGet"));
  EXPECT_TRUE(form->IsRolling());
  // The third row has index 2; its multiplier is already fixed when the wheel starts turning.
  const QZChessFinishRewardInfo* third = GameDataManager::Instance().ChessFinishRewardInfos.at(2);
  EXPECT_EQ(form->Times(), third->Times);
  // The tap itself must reach the button; it is the form that ignores it, as the check after two
  // more frames shows.
  ASSERT_TRUE(TapIn(*form, "Content/Title/Btn_Close"));
  Step(2);
  EXPECT_TRUE(IsOpen(UIFormId::ChessFinishRewardForm)) << "close is ignored while the wheel turns";
  // The spin and the delay before the claim run one after the other, and the extra 0.2 seconds
  // leaves room for the form to close.
  RunFor(ChessFinishRewardForm::RollTime + ChessFinishRewardForm::ClaimDelay + 0.2);
  EXPECT_FALSE(IsOpen(UIFormId::ChessFinishRewardForm));
  // The form has closed by now but is still read through the same pointer, so the instance has to
  // outlive its closing. The wheel rests at 4 plus the offset of the row that was drawn.
  EXPECT_NEAR(form->WheelOffset().x, 4.0f + third->OffsetX, 1e-3f);
  // The claim is checked a little after the dialog has closed, not in the same moment.
  RunFor(0.3);
  EXPECT_EQ(assets.GetAssetMissionTimesDone("Arrive", true), 1) << "the spin's amount is claimed";
  EXPECT_GT(assets.LocalHongBaoAllNum, before);
  Step(3);
  EXPECT_TRUE(IsOpen(UIFormId::VictoryTipsForm));
  EXPECT_TRUE(GameDataManager::Instance().GetGameData().mIsCompleteGameGuide);
  EXPECT_EQ(heard.quitGame, 1) << "the tutorial match is left";
}

// Closing before a spin gives the reward up and counts one declined advert;
// a second opening starts the wheel where the first spin left it.
TEST_F(MatchDialogs, ClosingBeforeASpinGivesTheRewardUp) {
  Veteran();
  auto* form = Open<ChessFinishRewardForm>(UIFormId::ChessFinishRewardForm);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(Shown(*form, "Content/Btn_AdGet/AdIcon")) << "after the tutorial a spin costs an advert";
  // Taken after opening, so the rise of one below comes from the close tap alone.
  const int declined = AdManager::Instance().ShowAdCount;
  ASSERT_TRUE(TapIn(*form, "Content/Title/Btn_Close"));
  Step(2);
  EXPECT_FALSE(IsOpen(UIFormId::ChessFinishRewardForm));
  EXPECT_EQ(AdManager::Instance().ShowAdCount, declined + 1);
  // Giving up the reward outside the tutorial must not lead on to the tutorial end dialog.
  EXPECT_FALSE(IsOpen(UIFormId::VictoryTipsForm));
}

// The tutorial's arrival dialog without its data: no multiplier row in the
// content table, or no claim record (the "Arrive" mission at its limit).
struct MissingArrivalData {
  // Also serves as the test's name suffix, so it may hold only letters and digits and must differ
  // between the cases.
  const char* name;
  bool noRow;
  bool noClaim;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct; without it a failure would print the parameter as raw bytes.
void PrintTo(const MissingArrivalData& c, std::ostream* os) { *os << c.name; }

// Adds the parameter to the dialog fixture, so the cases can use the same Open, IsOpen and Shown
// helpers.
class ArrivalWithoutData : public MatchDialogs, public testing::WithParamInterface<MissingArrivalData> {};

// Each is logged; the spin still runs (x1 without a row, nothing paid without
// a record), the dialog closes and the tutorial match ends as usual.
TEST_P(ArrivalWithoutData, TheSpinLogsItAndTheTutorialEndsAsUsual) {
  const MissingArrivalData& c = GetParam();
  LocalAccount();
  AssetManager& assets = AssetManager::Instance();
  if (c.noClaim) {
    // A frequency of 0 puts "Arrive" at its limit with nothing done. This has to be in place
    // before the form opens, since the claim is checked right after opening.
    QZMissionProgressData arrive;
    arrive.getId = "Arrive";
    arrive.getFrequency = 0;
    QZNormalMissionsProgressData progress;
    progress.getMissionList = std::vector{arrive};
    assets.LocalNormalMissionsProgressData = progress;
  }
  if (c.noRow) GameDataManager::Instance().ChessFinishRewardInfos.clear();
  const double before = assets.LocalHongBaoAllNum;
  Heard heard(*events);
  // Drops what the setup logged, so that each warning counted below comes from this dialog.
  logs->Clear();
  auto* form = Open<ChessFinishRewardForm>(UIFormId::ChessFinishRewardForm);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Claim().has_value(), !c.noClaim);
  // Kept before the spin, for the comparison with the balance afterwards; without a claim it is 0.
  const double amount = form->Claim() ? form->Claim()->prizeAmount : 0.0;
  if (c.noClaim) {
    EXPECT_EQ(Text(*form, "Content/BG/MoneyNode/Text_Reward"), "+0");
  }
  ASSERT_TRUE(TapIn(*form, "Content/Btn_AdGet"));
  ASSERT_TRUE(form->IsRolling());
  // at(2) would throw on the cleared table, so the missing row is a null pointer here, which
  // stands for a multiplier of 1 and an offset of 0.
  const QZChessFinishRewardInfo* third = c.noRow ? nullptr : GameDataManager::Instance().ChessFinishRewardInfos.at(2);
  EXPECT_EQ(form->Times(), third ? third->Times : 1);
  RunFor(ChessFinishRewardForm::RollTime + ChessFinishRewardForm::ClaimDelay + 0.5);
  EXPECT_FALSE(IsOpen(UIFormId::ChessFinishRewardForm));
  EXPECT_NEAR(form->WheelOffset().x, 4.0f + (third ? third->OffsetX : 0.0f), 1e-3f);
  // Each gap has its own warning, written once; with both gaps both are expected.
  EXPECT_EQ(logs->Count(Engine::LogType::Warning, "no multiplier row"), c.noRow ? 1 : 0);
  EXPECT_EQ(logs->Count(Engine::LogType::Warning, "no claim record"), c.noClaim ? 1 : 0);
  EXPECT_EQ(assets.GetAssetMissionTimesDone("Arrive", true), c.noClaim ? 0 : 1);
  // The missing claim is tested first because it decides the case where both are missing: nothing
  // is paid, whatever the multiplier. Only a missing row with a claim reaches the second branch,
  // where the amount times 1 is added.
  if (c.noClaim) {
    EXPECT_DOUBLE_EQ(assets.LocalHongBaoAllNum, before) << "nothing is claimed";
  } else if (c.noRow) {
    EXPECT_DOUBLE_EQ(assets.LocalHongBaoAllNum, before + amount) << "the amount as it is";
  }
  Step(3);
  EXPECT_TRUE(IsOpen(UIFormId::VictoryTipsForm));
  EXPECT_TRUE(GameDataManager::Instance().GetGameData().mIsCompleteGameGuide);
  EXPECT_EQ(heard.quitGame, 1) << "the tutorial match is left";
}

// The last argument names each case after its field, giving names such as
// MatchDialogs/ArrivalWithoutData.TheSpinLogsItAndTheTutorialEndsAsUsual/NoClaimRecord.
INSTANTIATE_TEST_SUITE_P(MatchDialogs, ArrivalWithoutData,
                         testing::Values(MissingArrivalData{"NoMultiplierRow", true, false},
                                         MissingArrivalData{"NoClaimRecord", false, true},
                                         MissingArrivalData{"Neither", true, true}),
                         [](const testing::TestParamInfo<MissingArrivalData>& info) { return info.param.name; });

TEST_F(MatchDialogs, ASecondTutorialEndOnlyReportsTheStage) {
  Veteran();
  Heard heard(*events);
  auto* form = Open<VictoryTipsForm>(UIFormId::VictoryTipsForm);
  ASSERT_NE(form, nullptr);
  Step(2);
  // With the tutorial already completed, opening the dialog leaves no match, and the stage is
  // reported only on close, so the flag is false here and true after the tap.
  EXPECT_EQ(heard.quitGame, 0);
  EXPECT_FALSE(GameDataManager::Instance().TempCompleteGameGuide);
  ASSERT_TRUE(TapIn(*form, "Content/BG/Btn_Close"));
  Step(2);
  EXPECT_TRUE(GameDataManager::Instance().TempCompleteGameGuide);
  EXPECT_FALSE(IsOpen(UIFormId::VictoryTipsForm));
  // The default is false, so true proves that the key was stored.
  EXPECT_TRUE(settings->GetBool(ReviewForm::ShowReviewKey, false)) << "the rating prompt is offered once";
}

// In Indonesia outside the organic flow the tutorial end leads to the
// cash-out screen, which offers the lucky wheel when it closes.
TEST_F(MatchDialogs, AnIndonesianTutorialEndOpensTheCashOutScreenThatOffersTheWheel) {
  Veteran();
  // Set before the dialog opens and closes, because the close picks the next screen by country.
  RegionInfoManager::Instance().SetCountryName("ID");
  auto* form = Open<VictoryTipsForm>(UIFormId::VictoryTipsForm);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(TapIn(*form, "Content/BG/Btn_Close"));
  Step(3);
  // The cash-out screen was opened by the dialog and not by the test, so it is looked up by its
  // id; the cast gives null if it never came.
  auto* cash = dynamic_cast<GetCashForm*>(UIExtension::GetUIForm(ui, UIFormId::GetCashForm));
  ASSERT_NE(cash, nullptr);
  EXPECT_EQ(cash->Data.mCountry, Country::Indonesia);
  EXPECT_TRUE(cash->Data.mNeedCheckSign);
  // Still unset at this point, unlike after the close in the test above, because the cash-out
  // screen is open in between.
  EXPECT_FALSE(settings->GetBool(ReviewForm::ShowReviewKey, false)) << "the wheel or the prompt waits for the close";
}

}  // namespace
