#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/platform/Random.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/procedure/ProcedureComponent.h"
#include "game/match/GameStateChangeEventArgs.h"
#include "game/economy/AssetEffectManager.h"
#include "game/lobby/TreasureBoxManager.h"
#include "game/match/ui/GameFormRules.h"
#include "game/match/ui/PlayerInfoForm.h"
#include "game/startup/ui/GameForms.h"
#include "game/match/ui/ResultForm.h"
#include "game/startup/localization/LocalizationManager.h"
#include "game/startup/procedure/ProcedureInGame.h"
#include "game/startup/procedure/ProcedureMain.h"
#include "game/startup/UIChange.h"
#include "game/startup/tables/QZNameInfo.h"
#include "MatchScreenTest.h"

namespace {

using namespace QZ::Main;

// The main and in-game procedures of the game: the main procedure starts
// the in-game one on the game-state event StartGame, which starts the match.
void StartProcedures() {
  auto* procedures = Framework::FrameworkEntry::AddComponent<Framework::ProcedureComponent>();
  QZ::GameEntryBase::SetProcedure(procedures);
  std::vector<std::unique_ptr<Framework::ProcedureBase>> list;
  list.push_back(std::make_unique<ProcedureMain>());
  list.push_back(std::make_unique<ProcedureInGame>());
  procedures->Initialize<ProcedureMain>(std::move(list));
  procedures->Start();
}

class MatchScreen : public Testing::MatchScreenTest {
 protected:
  void SetUp() override {
    MatchScreenTest::SetUp();
    ChessLogic::SetAnimated(false);
  }
  void TearDown() override {
    ChessLogic::SetAnimated(true);
    MatchScreenTest::TearDown();
  }
  // Sets the match up and opens it as the main procedure would.
  void Start(const CreateGameData& request) {
    GameManager::Instance().SetGameData(request);
    GameManager::Instance().CreateGame();
    ASSERT_TRUE(WaitForForm());
  }
  Engine::GameObject* Node(const std::string& path) const {
    Engine::Transform* at = Form()->transform()->Find(path);
    return at ? at->gameObject() : nullptr;
  }
  std::string SeatName(int seat) const {
    return Form()->Seats()[static_cast<size_t>(seat)].Text_Name->text();
  }
};

// The player plays a whole Local match against three computers by tapping
// the roll button and the pieces the engine offers; the main procedure
// starts it on the game-state event, and it ends on the result screen.
TEST_F(MatchScreen, ALocalMatchPlayedByTapsRunsToItsResult) {
  Veteran();
  StartProcedures();
  GameManager& game = GameManager::Instance();
  game.SetGameData(CreateGameData(GameMode::Local, ChessTeam::Green, MapSize::Normal, 4, 4, 0));
  GameStateChangeEventArgs::FireOnHub(this, GameState::StartGame);
  ASSERT_TRUE(WaitForForm());
  EXPECT_EQ(Form()->Seats()[0].chessTeam, ChessTeam::Green);

  int rollTaps = 0, pieceTaps = 0, chooserTaps = 0, dialogTaps = 0;
  // The match's questions are answered as a player would: no prop, keep the box.
  const auto answerDialog = [&] {
    const std::pair<UIFormId, const char*> answers[] = {{UIFormId::PropUseForm, "Content/ButtonArea/Cancal"},
                                                        {UIFormId::TreasureBoxOpenNowForm, "ContentNode/StoreBtn"},
                                                        {UIFormId::AssetSelectForm, "Content/ButtonArea/GetBtn"},
                                                        {UIFormId::ChessFinishRewardForm, "Content/Title/Btn_Close"}};
    for (const auto& [id, button] : answers) {
      if (const auto* dialog = UIExtension::GetUIForm(ui, id); dialog && TapIn(*dialog, button)) return true;
    }
    return false;
  };
  for (int frame = 0; frame < 200000 && game.IsMatchOpen(); ++frame) {
    if (answerDialog()) {
      ++dialogTaps;
    } else if (game.CurRollTeam == game.PlayerSelectTeam && game.CanRoll && Tap("Content/PlayersLudos/Player_0/Btn_Roll")) {
      ++rollTaps;
    } else if (game.WaitForPlayerChess && Form()->IsChooserShown()) {
      ASSERT_TRUE(Tap(game.CurDice1Num > 0 ? "Content/DoubleDiceLayout/Btn_Dice1" : "Content/DoubleDiceLayout/Btn_Dice2"));
      ++chooserTaps;
    } else if (game.WaitForPlayerChess) {
      const std::vector<int>& offered =
          game.TeamChess_CanSelect1.empty() ? game.TeamChess_CanSelect2 : game.TeamChess_CanSelect1;
      if (!offered.empty()) TapChess(offered.front());
      ++pieceTaps;
    }
    Step(1, 0.05);
  }
  EXPECT_FALSE(game.IsMatchOpen());
  EXPECT_EQ(game.DecidedCount(), 1);
  EXPECT_GT(rollTaps, 10);
  EXPECT_GT(pieceTaps, 0);
  EXPECT_GT(chooserTaps, 0) << "double-dice play came and was played through the chooser";
  EXPECT_EQ(Form(), nullptr) << "the screen closes with the match";

  // The result screen shows the player's place; Home records the match.
  Step(5);
  auto* result = dynamic_cast<ResultForm*>(UIExtension::GetUIForm(ui, UIFormId::ResultForm));
  ASSERT_NE(result, nullptr);
  const int place = game.GetChessTeamDataByTeam(ChessTeam::Green)->ranking;
  EXPECT_EQ(result->Data().ranking, place);
  EXPECT_EQ(Text(*result, "Content/BG/DataNode/RankingNode/Text_Ranking"), ResultForm::RankingText(place));
  const int playedBefore = GameDataManager::Instance().GetGameData().mGamePlayCount;
  ASSERT_TRUE(TapIn(*result, "Content/Btn_Home"));
  Step(3);
  EXPECT_EQ(GameDataManager::Instance().GetGameData().mGamePlayCount, playedBefore + 1);
  EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::ResultForm));
}

// With the player on Yellow the seats follow in team order from seat 0; in a
// Local match the shown computers are numbered in seat order.
TEST_F(MatchScreen, SeatsStartAtThePlayersTeamAndNameTheComputers) {
  Veteran();
  Start(CreateGameData(GameMode::Local, ChessTeam::Yellow, MapSize::Normal, 4, 4, 0));
  const ChessTeam expected[] = {ChessTeam::Yellow, ChessTeam::Blue, ChessTeam::Red, ChessTeam::Green};
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(Form()->Seats()[static_cast<size_t>(seat)].chessTeam, expected[seat]);
  const std::string computer = LocalizationManager::Instance().GetString("GameForm.Computer");
  EXPECT_EQ(SeatName(1), computer + "1");
  EXPECT_EQ(SeatName(2), computer + "2");
  EXPECT_EQ(SeatName(3), computer + "3");
  EXPECT_EQ(SeatName(0), PlayerManager::Instance().UserData().mName);
}

TEST_F(MatchScreen, ATwoPlayerQuickMatchNamesItsOpponentFromTheFirstMatchingEntry) {
  Veteran();
  GameDataManager::Instance().ResetMatchNames();
  ASSERT_FALSE(GameDataManager::Instance().MatchNames.empty());
  Start(CreateGameData(GameMode::Quick, ChessTeam::Blue, MapSize::Min, 2, 4, 100));
  EXPECT_EQ(SeatName(2), GameDataManager::Instance().MatchNames[0]->Name);
  EXPECT_FALSE(Form()->Seats()[1].LudoUI->activeSelf());
  EXPECT_TRUE(Node("Content/BetBg")->activeSelf()) << "a staked match shows its pot";
}

// The pot's fly effects: at the pot opening every seat of a four-player
// match sends its stake from its head to the centre; at the payout the
// winner's head is the target; once the screen closes red packets aim at the
// top bar again.
TEST_F(MatchScreen, ThePotFliesFromTheHeadsToTheCentreAndToTheWinner) {
  Veteran();
  Engine::GameObject* topBarIcon = Engine::GameObject::Create("HBLayer");
  PlayerInfoForm::HongBaoTransform = topBarIcon->transform();
  std::vector<AssetEffectData> flights;
  GameForms::Instance().opener = [&](UIFormId id, std::any data, UiFormOpenType type) {
    if (id == UIFormId::AssetEffectForm)
      flights.push_back(std::any_cast<AssetEffectData>(data));
    else
      UiManager::Instance().OpenUIForm(id, std::move(data), type);
  };
  Start(CreateGameData(GameMode::Quick, ChessTeam::Red, MapSize::Min, 4, 4, 100));
  const Engine::Vector3 centre = Form()->transform()->Find("Content/BetCenterPos")->position();
  Form()->InitBetUI();
  ASSERT_EQ(flights.size(), 4u);
  for (size_t seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(flights[seat].AssetType, AssetType::HongBao);
    EXPECT_EQ(flights[seat].Start, Form()->Seats()[seat].Image_Head->transform()->position()) << seat;
    EXPECT_EQ(flights[seat].End, centre) << seat;
    EXPECT_FALSE(flights[seat].Complete) << "the stakes move no balance";
  }
  flights.clear();
  GameManager& game = GameManager::Instance();
  game.GetChessTeamDataByTeam(ChessTeam::Red)->ranking = 1;
  Form()->GetBet();
  RunFor(GameForm::BetTweenerTime + 0.1);
  ASSERT_EQ(flights.size(), 1u) << "only the first place is paid";
  const Engine::Transform* head = Form()->Seats()[0].Image_Head->transform();
  EXPECT_EQ(flights[0].Start, centre);
  EXPECT_EQ(flights[0].End, head->position());
  EXPECT_EQ(AssetEffectManager::Instance().EndTransform_HB.get(), head);
  RunFor(GameForm::BetTimerTime + 0.5);
  EXPECT_EQ(Form(), nullptr) << "the result screen took over";
  EXPECT_EQ(AssetEffectManager::Instance().EndTransform_HB.get(), topBarIcon->transform());
  GameForms::Instance().opener = nullptr;
}

// In Collect mode, once the pot badge has gone to its corner, the rule banner
// comes in from off the left edge, rests at the screen centre, leaves for 7
// layout units (700 canvas units) right of the centre and is put back. Drawn
// on a screen of half the reference size, so a canvas unit is half a pixel.
TEST_F(MatchScreen, TheCollectRuleBannerCrossesTheScreen) {
  DrawAt(540, 960);
  constexpr float kPixelsPerCanvasUnit = 0.5f;
  Veteran();
  Start(CreateGameData(GameMode::Collect, ChessTeam::Blue, MapSize::Min, 4, 4, 100));
  ASSERT_GT(GameManager::Instance().CurBetMoney, 0);
  auto* banner = dynamic_cast<Engine::RectTransform*>(Form()->transform()->Find("Content/MonoRuleBG"));
  ASSERT_NE(banner, nullptr);
  const float start = banner->position().x;
  const float halfWidth = banner->rect().width * 0.5f * kPixelsPerCanvasUnit;
  const float centre = Engine::Screen::width() * 0.5f;
  EXPECT_LT(start + halfWidth, 0.0f) << "it waits off the left edge";

  Form()->InitBetUI();
  const double run = GameForm::BetTimerTime + GameForm::BetTweenerTime + 2 * GameForm::MonoRuleMoveTime +
                     GameForm::MonoRuleWaitTime + 0.5;
  std::vector<float> xs;
  for (double t = 0; t < run; t += kFrame) {
    Step();
    xs.push_back(banner->position().x);
  }
  const auto rested = std::count_if(xs.begin(), xs.end(), [&](float x) { return std::abs(x - centre) < 0.5f; });
  EXPECT_GE(rested, static_cast<long>(GameForm::MonoRuleWaitTime * 60) - 2) << "it rests at the centre";
  EXPECT_GE(centre - halfWidth, 0.0f) << "all of it on screen there";
  EXPECT_LE(centre + halfWidth, static_cast<float>(Engine::Screen::width()));
  EXPECT_NEAR(*std::max_element(xs.begin(), xs.end()), centre + 700 * kPixelsPerCanvasUnit, 0.5f)
      << "it leaves to the right";
  EXPECT_GE(*std::min_element(xs.begin(), xs.end()), start);
  EXPECT_FLOAT_EQ(xs.back(), start) << "and is put back";
}

// The treasure-box badge shows the held count, 0 included.
TEST_F(MatchScreen, TheBoxBadgeShowsTheHeldCountEvenAtZero) {
  Veteran();
  Start(CreateGameData(GameMode::Local, ChessTeam::Blue, MapSize::Normal, 2, 4, 0));
  for (int held : {0, 3}) {
    TreasureBoxManager::Instance().treasureBoxData.mBoxCount = held;
    Form()->RefreshTreasureBox();
    EXPECT_TRUE(Node("Content/Btn_Treasure_box/Icon/RedPoint")->activeSelf()) << held;
    EXPECT_EQ(Text(*Form(), "Content/Btn_Treasure_box/Icon/RedPoint/Text"), std::to_string(held));
  }
}

// Opening the double dice plays the screen's "OpenDoubleDice" clip: the
// caption pops up, stays two seconds and goes.
TEST_F(MatchScreen, OpeningTheDoubleDiceShowsItsCaptionForTwoSeconds) {
  Veteran();
  Start(CreateGameData(GameMode::Local, ChessTeam::Blue, MapSize::Normal, 2, 4, 0));
  Engine::GameObject* caption = Node("Content/DoubleDiceBG");
  ASSERT_NE(caption, nullptr);
  EXPECT_FALSE(caption->activeSelf());
  Form()->RefreshDoubleDiceUI(true);
  RunFor(0.5);
  EXPECT_TRUE(caption->activeSelf());
  EXPECT_NEAR(caption->transform()->localScale().x, 1.0f, 1e-3f);
  EXPECT_EQ(Text(*Form(), "Content/DoubleDiceBG/Text_DoubleDice"), LocalizationManager::Instance().GetString("GameForm.DoubleDice"));
  RunFor(2.0);
  EXPECT_FALSE(caption->activeSelf());
  EXPECT_TRUE(GameManager::Instance().IsOpenDoubleDice);
}

// In Quick mode a player who lets the ring run out gets auto-play: the
// screen rolls for them; a second time-out while auto-play is on does nothing
// of its own, and the banner's button ends auto-play.
TEST_F(MatchScreen, TheTurnTimeOutTurnsAutoPlayOnInQuickMode) {
  Veteran();
  Start(CreateGameData(GameMode::Quick, ChessTeam::Blue, MapSize::Min, 2, 4, 100));
  GameManager& game = GameManager::Instance();
  for (int frame = 0; frame < 2000 && !(game.CurRollTeam == game.PlayerSelectTeam && game.CanRoll); ++frame) Step(1, 0.05);
  ASSERT_TRUE(game.CanRoll && game.CurRollTeam == game.PlayerSelectTeam);
  EXPECT_FALSE(game.IsOpenAuto);
  const Engine::Image* ring = Form()->Seats()[0].Image_Turn.get();
  RunFor(GameManager::TurnCountDown * 0.5);
  EXPECT_NEAR(ring->fillAmount(), 0.5f, 0.05f) << "the ring runs down over the turn";
  EXPECT_TRUE(game.CanRoll) << "nothing rolls before the time-out";
  RunFor(GameManager::TurnCountDown * 0.5 + 0.1);
  EXPECT_TRUE(game.IsOpenAuto);
  EXPECT_TRUE(Node("Tools/AutoNode")->activeSelf());
  EXPECT_FALSE(game.CanRoll) << "the screen rolled for the player";
  ASSERT_TRUE(Tap("Tools/AutoNode/Btn_DisAuto"));
  EXPECT_FALSE(game.IsOpenAuto);
  EXPECT_FALSE(Node("Tools/AutoNode")->activeSelf());
}

TEST_F(MatchScreen, LocalMatchesHaveNoTurnTimeOut) {
  Veteran();
  Start(CreateGameData(GameMode::Local, ChessTeam::Blue, MapSize::Normal, 2, 4, 0));
  GameManager& game = GameManager::Instance();
  for (int frame = 0; frame < 2000 && !(game.CurRollTeam == game.PlayerSelectTeam && game.CanRoll); ++frame) Step(1, 0.05);
  RunFor(GameManager::TurnCountDown + 5);
  EXPECT_FALSE(game.IsOpenAuto);
  EXPECT_TRUE(game.CanRoll);
  EXPECT_FLOAT_EQ(Form()->Seats()[0].Image_Turn->fillAmount(), 1.0f);
}

// A two-player Quick win with a pot of 400, two captures and one red packet.
TEST_F(MatchScreen, TheResultScreenAddsUpThePlaceCaptureAndRedPacketRewards) {
  Veteran();
  GameManager& game = GameManager::Instance();
  game.SetGameData(CreateGameData(GameMode::Quick, ChessTeam::Blue, MapSize::Min, 2, 4, 200));
  ASSERT_EQ(game.CurBetMoney, 400);
  UiManager::Instance().OpenUIForm(UIFormId::ResultForm, std::any(ResultFormData::Create(1, 2, 1)));
  Step(5);
  auto* result = dynamic_cast<ResultForm*>(UIExtension::GetUIForm(ui, UIFormId::ResultForm));
  ASSERT_NE(result, nullptr);
  const GameDataManager& data = GameDataManager::Instance();
  EXPECT_EQ(data.GetRankingReward(1, GameMode::Quick, 400, 2), 400);
  const int expected = 400 + data.GetKillReward(2) + data.GetHongBaoReward(1);
  EXPECT_EQ(result->TotalReward(), expected);
  EXPECT_EQ(Text(*result, "Content/BG/TotalNode/Text_TotalReward"), "x " + std::to_string(expected));
  EXPECT_EQ(Text(*result, "Content/BG/DataNode/KillNode/Text_Kill"), "x 2");
  EXPECT_EQ(result->GetResultExp(), 300);
}

// Both ways out pay the total through the ledger: Home the plain total, More
// the total plus the damped advert bonus; each reaches the shown balance.
TEST_F(MatchScreen, TheResultScreensWaysOutPayTheTotalIntoTheLedger) {
  Veteran();
  LocalAccount();
  AssetManager& assets = AssetManager::Instance();
  for (const char* way : {"Content/Btn_Home", "Content/Btn_AdReward"}) {
    GameManager::Instance().SetGameData(CreateGameData(GameMode::Quick, ChessTeam::Blue, MapSize::Min, 2, 4, 200));
    UiManager::Instance().OpenUIForm(UIFormId::ResultForm, std::any(ResultFormData::Create(1, 2, 1)));
    Step(5);
    auto* result = dynamic_cast<ResultForm*>(UIExtension::GetUIForm(ui, UIFormId::ResultForm));
    ASSERT_NE(result, nullptr) << way;
    const int total = result->TotalReward();
    const double before = assets.LocalHongBaoAllNum;
    const int done = assets.GetAssetMissionTimesDone("PassStage", true);
    ASSERT_TRUE(TapIn(*result, way)) << way;
    RunFor(3.0);
    EXPECT_EQ(assets.GetAssetMissionTimesDone("PassStage", true), done + 1) << way;
    const double paid = assets.LocalHongBaoAllNum - before;
    if (std::string(way) == "Content/Btn_Home")
      EXPECT_DOUBLE_EQ(paid, total);
    else
      EXPECT_GT(paid, total) << "the advert bonus comes on top";
    EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::ResultForm)) << way;
    // The shown balance follows once the fly effect lands (Home) or the
    // receive dialog is taken (More).
    if (const auto* dialog = UIExtension::GetUIForm(ui, UIFormId::AssetReceiveForm)) {
      EXPECT_LT(assets.mLocalHongBaoNum, assets.LocalHongBaoAllNum) << "held by the receive dialog";
      ASSERT_TRUE(TapIn(*dialog, "Content/ButtonArea/ReceiveBtn"));
      RunFor(3.0);
    }
    EXPECT_DOUBLE_EQ(assets.mLocalHongBaoNum, assets.LocalHongBaoAllNum) << way;
  }
}

// A staked match ended in a place that pays nothing offers the lost stake
// back once per result: refreshing the result's texts (a language change)
// does not offer it again, the next result does.
TEST_F(MatchScreen, TheLostStakeIsOfferedOncePerResult) {
  Veteran();
  GameManager::Instance().SetGameData(CreateGameData(GameMode::Quick, ChessTeam::Blue, MapSize::Min, 4, 4, 100));
  const int pot = GameManager::Instance().CurBetMoney;
  ASSERT_GT(pot, 0);
  ASSERT_EQ(GameDataManager::Instance().GetRankingReward(4, GameMode::Quick, pot, 4), 0) << "fourth place pays nothing";
  for (int result = 1; result <= 2; ++result) {
    UiManager::Instance().OpenUIForm(UIFormId::ResultForm, std::any(ResultFormData::Create(4, 0, 0)));
    Step(5);
    ASSERT_TRUE(IsOpen(UIFormId::ResultForm)) << result;
    const auto* lost = UIExtension::GetUIForm(ui, UIFormId::AssetLostForm);
    ASSERT_NE(lost, nullptr) << "offered with result " << result;
    ASSERT_TRUE(TapIn(*lost, "Content/ButtonArea/CancelBtn"));
    Step(3);
    ASSERT_FALSE(IsOpen(UIFormId::AssetLostForm));
    for (int change = 0; change < 2; ++change) {
      UIChange::Fire(this, UIChangeEventType::LanauageChange);
      Step(3);
      EXPECT_FALSE(IsOpen(UIFormId::AssetLostForm)) << "language change " << change << " of result " << result;
    }
    EXPECT_TRUE(IsOpen(UIFormId::ResultForm));
    UIExtension::CloseUIForm(ui, UIFormId::ResultForm);
    Step(3);
  }
}

// Experience of a match by mode, place and player count.
TEST(ResultFormTest, TheExperienceTableFollowsModePlaceAndPlayers) {
  struct Case {
    GameMode mode;
    int place, players, stage, exp;
  };
  const Case cases[] = {
      {GameMode::Quick, 1, 2, 0, 300},  {GameMode::Quick, 1, 4, 0, 500},   {GameMode::Quick, 2, 4, 0, 300},
      {GameMode::Quick, 2, 2, 0, 0},    {GameMode::Quick, 3, 4, 0, 100},   {GameMode::Quick, 4, 4, 0, 0},
      {GameMode::Online, 1, 2, 0, 500}, {GameMode::Online, 1, 4, 0, 1000}, {GameMode::Online, 2, 4, 0, 500},
      {GameMode::Online, 3, 4, 0, 300}, {GameMode::Online, 3, 2, 0, 0},    {GameMode::Local, 1, 4, 0, 300},
      {GameMode::Stage, 1, 2, 3, 450},  {GameMode::Collect, 1, 2, 20, 800}, {GameMode::Stage, 2, 2, 3, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResultForm::GetResultExp(c.mode, c.place, c.players, c.stage), c.exp)
        << "mode " << static_cast<int>(c.mode) << " place " << c.place << " players " << c.players;
  }
  EXPECT_EQ(ResultForm::RankingText(3), "3rd");
  EXPECT_EQ(ResultForm::RankingText(5), "");
}

// The dice a touched piece moves with in double-dice play.
TEST(GameFormRulesTest, ThePickTableChoosesTheDiceOrTheChooser) {
  using GameFormRules::DicePick;
  struct Case {
    const char* name;
    int d1, d2, step;
    bool collect, selectable;
    DicePick pick;
  };
  const int F = 57;
  const Case cases[] = {
      {"not selectable", 6, 3, 10, false, false, DicePick::None},
      {"in base takes the six of dice 1", 6, 3, 0, false, true, DicePick::Dice1},
      {"in base takes the six of dice 2", 3, 6, 0, false, true, DicePick::Dice2},
      {"dice 1 would overshoot", 5, 2, 53, false, true, DicePick::Dice2},
      {"dice 2 would overshoot", 2, 5, 53, false, true, DicePick::Dice1},
      {"Collect never overshoots", 2, 5, 53, true, true, DicePick::Chooser},
      {"only dice 1 left", 4, 0, 10, false, true, DicePick::Dice1},
      {"only dice 2 left", 0, 4, 10, false, true, DicePick::Dice2},
      {"two different dice", 2, 5, 10, false, true, DicePick::Chooser},
      {"a double moves by dice 1", 4, 4, 10, false, true, DicePick::Dice1},
      {"both spent", 0, 0, 10, false, true, DicePick::None},
  };
  for (const Case& c : cases) EXPECT_EQ(GameFormRules::PickDice(c.d1, c.d2, c.step, F, c.collect, c.selectable), c.pick) << c.name;
}

// Who the pot pays at the match end and what stays on the badge.
TEST(GameFormRulesTest, ThePayoutTablePaysTheTopPlacesAndKeepsTheSecondShare) {
  constexpr int kOut = std::numeric_limits<int>::max();  // a seat without a side
  struct Case {
    const char* name;
    int pot, players;
    std::vector<int> rankings;
    std::vector<int> winners;
    int left;
  };
  const Case cases[] = {
      {"four players, player first home", 1000, 4, {1, 4, 4, 4}, {0}, 375},
      {"four players, player second", 1000, 4, {2, 1, 4, 4}, {0, 1}, 0},
      {"four players, two home elsewhere", 1000, 4, {4, 2, 1, 4}, {1, 2}, 0},
      {"two players, winner paid", 400, 2, {2, kOut, 1, kOut}, {2}, 0},
      {"a pot not divisible by four", 1002, 4, {4, 4, 1, 4}, {2}, 375},
  };
  for (const Case& c : cases) {
    const GameFormRules::BetPayout payout = GameFormRules::PayBet(c.pot, c.players, c.rankings);
    EXPECT_EQ(payout.winnerSeats, c.winners) << c.name;
    EXPECT_EQ(payout.targetLeftBet, c.left) << c.name;
  }
}

TEST(GameFormRulesTest, CashAmountsAndTheWithdrawFill) {
  EXPECT_EQ(GameFormRules::CashAmountText(10000), "10,000");
  EXPECT_EQ(GameFormRules::CashAmountText(12000), "12K");
  EXPECT_EQ(GameFormRules::CashAmountText(950), "950");
  EXPECT_FLOAT_EQ(GameFormRules::WithdrawFill(250, 1000), 0.25f);
  EXPECT_FLOAT_EQ(GameFormRules::WithdrawFill(250, 0), 0.0f) << "an unknown cost gives an empty bar";
}

}  // namespace
