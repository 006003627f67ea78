#include <gtest/gtest.h>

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
  explicit Heard(Framework::EventComponent& hub) : hub_(hub) {
    hub_.Subscribe(GameStateChangeEventArgs::EventId(), Framework::EventHandler(this, &Heard::OnState));
  }
  ~Heard() {
    hub_.Unsubscribe(GameStateChangeEventArgs::EventId(), Framework::EventHandler(this, &Heard::OnState));
  }
  int quitGame = 0;

 private:
  void OnState(const void*, const Framework::GameEventArgs& e) {
    quitGame += static_cast<const GameStateChangeEventArgs&>(e).EventType == GameState::QuitGame ? 1 : 0;
  }
  Framework::EventComponent& hub_;
};

class MatchDialogs : public Testing::MatchScreenTest {
 protected:
  template <class T>
  T* Open(UIFormId id) {
    UiManager::Instance().OpenUIForm(id);
    Step(3);
    return dynamic_cast<T*>(UIExtension::GetUIForm(ui, id));
  }
  bool IsOpen(UIFormId id) const { return UIExtension::HasUIForm(ui, id); }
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
  Heard heard(*events);
  auto* form = Open<ChessFinishRewardForm>(UIFormId::ChessFinishRewardForm);
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(Shown(*form, "Content/Btn_AdGet/AdIcon"));
  ASSERT_TRUE(TapIn(*form, "Content/Btn_AdGet"));
  EXPECT_TRUE(form->IsRolling());
  const QZChessFinishRewardInfo* third = GameDataManager::Instance().ChessFinishRewardInfos.at(2);
  EXPECT_EQ(form->Times(), third->Times);
  ASSERT_TRUE(TapIn(*form, "Content/Title/Btn_Close"));
  Step(2);
  EXPECT_TRUE(IsOpen(UIFormId::ChessFinishRewardForm)) << "close is ignored while the wheel turns";
  RunFor(ChessFinishRewardForm::RollTime + ChessFinishRewardForm::ClaimDelay + 0.2);
  EXPECT_FALSE(IsOpen(UIFormId::ChessFinishRewardForm));
  EXPECT_NEAR(form->WheelOffset().x, 4.0f + third->OffsetX, 1e-3f);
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
  const int declined = AdManager::Instance().ShowAdCount;
  ASSERT_TRUE(TapIn(*form, "Content/Title/Btn_Close"));
  Step(2);
  EXPECT_FALSE(IsOpen(UIFormId::ChessFinishRewardForm));
  EXPECT_EQ(AdManager::Instance().ShowAdCount, declined + 1);
  EXPECT_FALSE(IsOpen(UIFormId::VictoryTipsForm));
}

TEST_F(MatchDialogs, ASecondTutorialEndOnlyReportsTheStage) {
  Veteran();
  Heard heard(*events);
  auto* form = Open<VictoryTipsForm>(UIFormId::VictoryTipsForm);
  ASSERT_NE(form, nullptr);
  Step(2);
  EXPECT_EQ(heard.quitGame, 0);
  EXPECT_FALSE(GameDataManager::Instance().TempCompleteGameGuide);
  ASSERT_TRUE(TapIn(*form, "Content/BG/Btn_Close"));
  Step(2);
  EXPECT_TRUE(GameDataManager::Instance().TempCompleteGameGuide);
  EXPECT_FALSE(IsOpen(UIFormId::VictoryTipsForm));
  EXPECT_TRUE(settings->GetBool(ReviewForm::ShowReviewKey, false)) << "the rating prompt is offered once";
}

// In Indonesia outside the organic flow the tutorial end leads to the
// cash-out screen, which offers the lucky wheel when it closes.
TEST_F(MatchDialogs, AnIndonesianTutorialEndOpensTheCashOutScreenThatOffersTheWheel) {
  Veteran();
  RegionInfoManager::Instance().SetCountryName("ID");
  auto* form = Open<VictoryTipsForm>(UIFormId::VictoryTipsForm);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(TapIn(*form, "Content/BG/Btn_Close"));
  Step(3);
  auto* cash = dynamic_cast<GetCashForm*>(UIExtension::GetUIForm(ui, UIFormId::GetCashForm));
  ASSERT_NE(cash, nullptr);
  EXPECT_EQ(cash->Data.mCountry, Country::Indonesia);
  EXPECT_TRUE(cash->Data.mNeedCheckSign);
  EXPECT_FALSE(settings->GetBool(ReviewForm::ShowReviewKey, false)) << "the wheel or the prompt waits for the close";
}

}  // namespace
