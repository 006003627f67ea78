/*
 * Tests the two screens that lead into a match: the setup screen, where stake, player count and
 * colour are chosen, and the matching screen, which finds the opponents. The screen tests open a
 * form with its mode, or with match data set beforehand, then press its buttons or call its
 * methods. They step frames until the effect shows in GameManager, in the set of open forms, in
 * the analytics count or on the event hub. The fixture's clock also stamps the logged events of
 * the matching test, so moments seen on screen can be compared with moments of delivery.
 */
#include <gtest/gtest.h>

#include "framework/event/EventHandler.h"
#include "game/economy/AssetManager.h"
#include "game/match/GameStateChangeEventArgs.h"
#include "game/match/ui/MatchingForm.h"
#include "game/match/ui/TeamSelectForm.h"
#include "game/startup/ui/UIChangeEventArgs.h"
#include "game/startup/ui/UiManager.h"
#include "MatchScreenTest.h"

namespace {

using namespace QZ::Main;

// Writes down the game-state and UI change events of one kind as they are delivered.
class EventLog {
 public:
  // Keeps references to both arguments, so the hub and the clock variable must outlive the log. As
  // a local of a test body the log is gone before TearDown runs.
  EventLog(Framework::EventComponent& hub, double& clock) : hub_(hub), clock_(clock) {
    hub_.Subscribe(GameStateChangeEventArgs::EventId(), Framework::EventHandler(this, &EventLog::OnState));
    hub_.Subscribe(UIChangeEventArgs::EventId(), Framework::EventHandler(this, &EventLog::OnUI));
  }
  // The handlers built here must match the subscribed ones, which they can only do through the
  // same object and method. Without this the hub would keep calling into a destroyed log.
  ~EventLog() {
    hub_.Unsubscribe(GameStateChangeEventArgs::EventId(), Framework::EventHandler(this, &EventLog::OnState));
    hub_.Unsubscribe(UIChangeEventArgs::EventId(), Framework::EventHandler(this, &EventLog::OnUI));
  }
  // Clock readings, one per delivered event: the size tells how often it came, the values when.
  std::vector<double> startGame;
  std::vector<double> initBet;

 private:
  void OnState(const void*, const Framework::GameEventArgs& e) {
    // The cast relies on the subscription: this handler is registered under the id of the state
    // event only.
    if (static_cast<const GameStateChangeEventArgs&>(e).EventType == GameState::StartGame) startGame.push_back(clock_);
  }
  void OnUI(const void*, const Framework::GameEventArgs& e) {
    if (static_cast<const UIChangeEventArgs&>(e).EventType == UIChangeEventType::InitBet) initBet.push_back(clock_);
  }
  Framework::EventComponent& hub_;
  double& clock_;
};

class MatchSetupScreens : public Testing::MatchScreenTest {
 protected:
  // Steps three frames so the opening can finish, then returns the form, or null if it is not open
  // or is of another type; callers assert on the result before using it. These frames are not
  // added to `now`.
  template <class T>
  T* Open(UIFormId id, std::any userData = {}) {
    UiManager::Instance().OpenUIForm(id, std::move(userData));
    Step(3);
    return dynamic_cast<T*>(UIExtension::GetUIForm(ui, id));
  }
  // Ticks frames of 1/60 s, counting the seconds in `now`.
  void Tick(double seconds) {
    // The frame runs before `now` grows, so an event delivered in it carries the time at the
    // frame's start, one frame less than a test reads after the call. Tick(kFrame) runs exactly
    // one frame.
    for (double t = 0; t < seconds; t += kFrame) {
      Step();
      now += kFrame;
    }
  }
  double now = 0.0;
};

TEST_F(MatchSetupScreens, EachOpenDrawsAColourAndStartsAtFourPlayersAndTheLowTier) {
  auto* form = Open<TeamSelectForm>(UIFormId::TeamSelectForm, std::any(GameMode::Quick));
  ASSERT_NE(form, nullptr);
  const std::array<int, 3> stakes = GameDataManager::Instance().GetBetNum();
  EXPECT_EQ(form->CurPlayerNum, 4);
  EXPECT_EQ(form->CurBet, BetType::Low);
  // The tiers index the stakes: Low is 0 and High is 2, so the tap on High below must move the
  // stake from stakes[0] to stakes[2].
  EXPECT_EQ(form->CurBetMoney, stakes[0]);
  EXPECT_EQ(Text(*form, "Content/BG/SelectBet/High/Text_Money"), std::to_string(stakes[2]));
  EXPECT_FALSE(form->transform()->Find("Content/BG/Btn_Start")->gameObject()->activeSelf());
  EXPECT_TRUE(form->transform()->Find("Content/BG/Btn_Matching")->gameObject()->activeSelf());
  ASSERT_TRUE(TapIn(*form, "Content/BG/SelectBet/High"));
  ASSERT_TRUE(TapIn(*form, "Content/BG/SelectPlayer/2P"));
  ASSERT_TRUE(TapIn(*form, "Content/BG/SelectTeam/SelectYellow"));
  EXPECT_EQ(form->CurBetMoney, stakes[2]);
  EXPECT_EQ(form->CurPlayerNum, 2);
  EXPECT_EQ(form->CurSelectTeam, ChessTeam::Yellow);
  EXPECT_TRUE(form->transform()->Find("Content/BG/SelectTeam/SelectYellow/Select")->gameObject()->activeSelf());
  EXPECT_FALSE(form->transform()->Find("Content/BG/SelectTeam/SelectBlue/Select")->gameObject()->activeSelf());
}

// A staked start whose stake cannot be charged does not start a match: no
// match data, no matching screen, the setup screen stays.
TEST_F(MatchSetupScreens, AStakeThatCannotBeChargedStartsNoMatch) {
  auto* form = Open<TeamSelectForm>(UIFormId::TeamSelectForm, std::any(GameMode::Online));
  ASSERT_NE(form, nullptr);
  GameManager& game = GameManager::Instance();
  // Values that a staked Online start would overwrite; finding Local and 0 afterwards shows that
  // no match data was written.
  game.CurGameMode = GameMode::Local;
  game.CurBetMoney = 0;
  form->StartOnlineMatch();
  // Open counts on three frames to bring a form up, so five give a matching screen time to appear
  // if one was requested.
  Step(5);
  EXPECT_EQ(game.CurGameMode, GameMode::Local);
  EXPECT_EQ(game.CurBetMoney, 0);
  EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::MatchingForm));
  EXPECT_TRUE(UIExtension::HasUIForm(ui, UIFormId::TeamSelectForm));
}

TEST_F(MatchSetupScreens, ALocalStartSetsTheMatchUpAndClosesTheScreen) {
  // Stays at 0, as this test needs only the number of start events. It is declared before the log,
  // which refers to it.
  double clock = 0;
  EventLog log(*events, clock);
  auto* form = Open<TeamSelectForm>(UIFormId::TeamSelectForm, std::any(GameMode::Local));
  ASSERT_NE(form, nullptr);
  form->OnTeamSelect(ChessTeam::Red);
  form->OnPlayerSelect(2);
  form->StartLocal();
  Step(3);
  const GameManager& game = GameManager::Instance();
  EXPECT_EQ(game.CurGameMode, GameMode::Local);
  EXPECT_EQ(game.PlayerSelectTeam, ChessTeam::Red);
  EXPECT_EQ(game.CurPlayerNum, 2);
  EXPECT_EQ(game.CurBetMoney, 0);
  EXPECT_EQ(log.startGame.size(), 1u);
  EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::TeamSelectForm));
}

// Only a total below the stake is refused; exactly the stake goes on to the start.
TEST_F(MatchSetupScreens, StakedStartsNeedTheStakeInRedPackets) {
  // Has to come before the first tap, since the analytics count is what shows whether the start
  // was reached.
  StartAnalytics();
  auto* form = Open<TeamSelectForm>(UIFormId::TeamSelectForm, std::any(GameMode::Quick));
  ASSERT_NE(form, nullptr);
  AssetManager::Instance().LocalHongBaoAllNum = form->CurBetMoney - 1;
  ASSERT_TRUE(TapIn(*form, "Content/BG/Btn_Matching"));
  Step(3);
  EXPECT_EQ(EventCount("Match_Quick"), 0) << "refused before the start";
  // The same open form is pressed again, so a refusal must leave it usable. For a stake of 100, a
  // total of 99 is refused and 100 passes.
  AssetManager::Instance().LocalHongBaoAllNum = form->CurBetMoney;
  ASSERT_TRUE(TapIn(*form, "Content/BG/Btn_Matching"));
  Step(3);
  EXPECT_EQ(EventCount("Match_Quick"), 1);
}

TEST(TeamSelectFormTest, ComputerLevelsAreTheWholeNumbersOfTheInput) {
  using Levels = std::vector<int>;
  EXPECT_EQ(TeamSelectForm::ParseAiLevels(""), Levels{});
  EXPECT_EQ(TeamSelectForm::ParseAiLevels("3,5, 7"), (Levels{3, 5, 7}));
  // Bad pieces are dropped one by one without spoiling the rest: x, 1.5 and the blank after the
  // last comma go, 2 and 4 stay in order.
  EXPECT_EQ(TeamSelectForm::ParseAiLevels("2,x,4,1.5,"), (Levels{2, 4}));
}

// Four players: three opponents found one after the other within five
// seconds, each with a drawn head kept in slot order; the match starts when
// the last is found and the screen closes a second later, asking the match
// screen for its pot opening.
TEST_F(MatchSetupScreens, TheMatchingScreenFindsTheOpponentsThenStartsTheMatch) {
  EventLog log(*events, now);
  // The match data must be in place before the form opens: four players less the user's own side
  // give the three opponent slots.
  GameManager::Instance().SetGameData(CreateGameData(GameMode::Quick, ChessTeam::Blue, MapSize::Min, 4, 4, 100));
  GameDataManager::Instance().ResetMatchNames();
  GameDataManager::Instance().ResetMatchHeads();
  auto* form = Open<MatchingForm>(UIFormId::MatchingForm);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(Text(*form, "Content/MatchingNode/CountDownBG/Text"), "00:44");
  ASSERT_EQ(form->EnemyHeads().size(), 3u);
  EXPECT_FALSE(form->EnemyHeads()[0].Text_Name->gameObject()->activeSelf());
  // -1 means not found yet. A slot that is never found keeps it and fails the order or minimum
  // checks below.
  std::vector<double> found(3, -1);
  for (double t = 0; t < 8 && UIExtension::HasUIForm(ui, UIFormId::MatchingForm); t += kFrame) {
    Tick(kFrame);
    for (size_t slot = 0; slot < 3; ++slot) {
      if (found[slot] < 0 && form->EnemyHeads()[slot].Text_Name->gameObject()->activeSelf()) found[slot] = now;
    }
  }
  EXPECT_LT(found[0], found[1]);
  EXPECT_LT(found[1], found[2]);
  // The tolerance of 0.1 s is six frames. It covers the three frames inside Open, 0.05 s, by which
  // the form is older than `now`.
  EXPECT_GE(found[0], MatchingForm::MinFindTime - 0.1);
  EXPECT_LE(found[2], 3 * MatchingForm::MaxFindTime + 0.1);
  const GameDataManager& data = GameDataManager::Instance();
  ASSERT_EQ(data.MatchHeads.size(), 3u);
  Tick(kFrame);
  ASSERT_EQ(log.startGame.size(), 1u);
  EXPECT_NEAR(log.startGame[0], found[2], 0.1);
  ASSERT_EQ(log.initBet.size(), 1u);
  // With the last opponent found at 4.0 s, the start is expected near 4.0 and the pot opening near
  // 5.0.
  EXPECT_NEAR(log.initBet[0], found[2] + 1.0, 0.1);
  EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::MatchingForm));
}

}  // namespace
