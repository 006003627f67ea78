// The whole program on the shipped content, in a fresh data folder: a first
// run from boot through the login and the tutorial match into the lobby,
// where every match mode is started and left and the side features are
// used; and later launches that go straight to the lobby.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "StartupTest.h"
#include "FormTaps.h"
#include "TutorialPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/entity/EntityComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/utility/TimeSpan.h"
#include "game/economy/AssetManager.h"
#include "game/economy/AssetSelectFormData.h"
#include "game/lobby/OnLineManager.h"
#include "game/lobby/SignManager.h"
#include "game/lobby/TurntableManager.h"
#include "game/match/GameDataManager.h"
#include "game/match/GameManager.h"
#include "game/match/MapLogic.h"
#include "game/match/ui/TeamSelectForm.h"
#include "game/lobby/ui/HomeForm.h"
#include "game/platform/LocalSDKManger.h"
#include "game/startup/GameEntry.h"
#include "game/startup/procedure/ProcedureInGame.h"
#include "game/startup/procedure/ProcedureMain.h"
#include "game/startup/ui/GameForms.h"
#include "game/startup/ui/UIExtension.h"
#include "runtime/store/DefaultSettingHelper.h"

namespace {

using namespace QZ::Main;

class GameEndToEnd : public Testing::StartupTest {
 protected:
  static UGuiForm* Form(UIFormId id) { return UIExtension::GetUIForm(GameEntry::UI(), id); }
  bool WaitFor(UIFormId id) {
    TickUntil([id] { return Form(id) != nullptr; });
    return Form(id) != nullptr;
  }
  template <class T>
  bool WaitForProcedure() {
    TickUntil([] { return dynamic_cast<T*>(Current()) != nullptr; });
    return dynamic_cast<T*>(Current()) != nullptr;
  }
  static Engine::Button* Button(UIFormId id, const std::string& path) {
    UGuiForm* form = Form(id);
    Engine::Transform* node = form ? form->transform()->Find(path) : nullptr;
    return node ? node->gameObject()->GetComponent<Engine::Button>() : nullptr;
  }
  void Click(UIFormId id, const std::string& path) {
    Engine::Button* button = Button(id, path);
    ASSERT_NE(button, nullptr) << path << " of form " << static_cast<int>(id);
    button->onClick.Invoke();
    Step(2);
  }
  static int Played(GameMode mode) {
    const GameData& data = GameDataManager::Instance().GetGameData();
    const auto& record = mode == GameMode::Local    ? data.LocalModeData
                         : mode == GameMode::Quick  ? data.QuickModeData
                         : mode == GameMode::Online ? data.OnLineModeData
                         : mode == GameMode::Stage  ? data.StageModeData
                                                    : data.CollectModeData;
    return record ? record->mGameCount : -1;
  }

  // A returning player: the tutorial was played on an earlier run.
  void LaunchIntoTheLobby() {
    Launch(false);
    ASSERT_TRUE(WaitForProcedure<ProcedureMain>());  // the tables are loaded, the login runs
    GameDataManager::Instance().CompleteGameGuide();
    ASSERT_TRUE(WaitFor(UIFormId::HomeForm));
  }

  // Red packets won earlier, on the local account, enough for the stakes.
  void GiveRedPackets(double amount) {
    LocalSDKManger& local = LocalSDKManger::Instance();
    QZNormalAssetsInfoData info = local.GetNormalAssetsInfoData();
    QZNormalAssetStockData* stock = LocalSDKManger::getNormalAssetStockData(info, "红包");
    ASSERT_NE(stock, nullptr);
    stock->getAssetAmount = amount;
    local.SaveAssetsInfoData(info);
    AssetManager::Instance().UpdateAssetsInfo(true, nullptr);
    RunFor(0.5);
    ASSERT_GE(AssetManager::Instance().LocalHongBaoAllNum, amount);
  }

  // The prop offer opened before every match: its play button starts it.
  void AcceptPropOffer() {
    ASSERT_TRUE(WaitFor(UIFormId::PropGetForm));
    Click(UIFormId::PropGetForm, "Content/ButtonArea/GetBtn");
  }

  // The receipts a prize opens, taken one after the other, and the
  // progress booster's offer, declined.
  void TakeRewards() {
    for (int n = 0; n < 5; ++n) {
      Step(3);
      if (Form(UIFormId::AssetProgressForm)) {
        Click(UIFormId::AssetProgressForm, "Content/Title/Btn_Close");
      } else if (Form(UIFormId::AssetReceiveForm)) {
        Click(UIFormId::AssetReceiveForm, "Content/ButtonArea/ReceiveBtn");
      } else if (Form(UIFormId::PropReceiveForm)) {
        Click(UIFormId::PropReceiveForm, "Content/ButtonArea/GetBtn");
      } else {
        return;
      }
      RunFor(2.0);  // the fly effect
    }
  }

  // The lucky wheel, opened from the lobby: one free spin, its prize paid,
  // then closed.
  void SpinTheWheel() {
    Click(UIFormId::HomeForm, "Content/Buttom/Btn_TurnTable");
    ASSERT_TRUE(WaitFor(UIFormId::TurntableForm));
    const TurnTableData& wheel = TurntableManager::Instance().turnTableData;
    const int spins = wheel.DialPlayNums();
    const double redPackets = AssetManager::Instance().LocalHongBaoNum();
    const GameData& game = GameDataManager::Instance().GetGameData();
    const int props = game.mLuckyLudoNum + game.mShieldNum;
    Click(UIFormId::TurntableForm, "Table/LuckdrawBtn");
    EXPECT_EQ(wheel.DialPlayNums(), spins + 1);
    RunFor(8.0);  // the disc turns for 5.32 s
    TakeRewards();
    const GameData& after = GameDataManager::Instance().GetGameData();
    EXPECT_TRUE(AssetManager::Instance().LocalHongBaoNum() > redPackets ||
                after.mLuckyLudoNum + after.mShieldNum > props)
        << "the prize was paid";
    Click(UIFormId::TurntableForm, "Table/CloseBtn");
    TickUntil([] { return Form(UIFormId::TurntableForm) == nullptr; });
    EXPECT_EQ(Form(UIFormId::TurntableForm), nullptr);
  }

  // Today's sign-in from the lobby: day 1 paid, the next one is day 2.
  void SignIn() {
    Click(UIFormId::HomeForm, "Content/MiddleRight/Btn_Sign");
    ASSERT_TRUE(WaitFor(UIFormId::SignForm));
    EXPECT_EQ(SignManager::Instance().SignDay, 1);
    Click(UIFormId::SignForm, "ContentNode/OkButton");
    RunFor(1.0);
    EXPECT_EQ(SignManager::Instance().SignDay, 2);
    TakeRewards();
    if (Form(UIFormId::SignForm)) Click(UIFormId::SignForm, "ContentNode/ColseButton");
    TickUntil([] { return Form(UIFormId::SignForm) == nullptr; });
  }

  // A cash-out try from the lobby's withdraw target: the screen answers with
  // a notice, the payee form or a toast, and is left again.
  void TryCashOut() {
    Click(UIFormId::HomeForm, "Content/MiddleLeft/Btn_Withdraw");
    ASSERT_TRUE(WaitFor(UIFormId::GetCashForm));
    Click(UIFormId::GetCashForm, "BG_GetCash/GetCash/Btn_GetCash");
    RunFor(1.0);
    const bool answered = Form(UIFormId::QZConfirmForm) || Form(UIFormId::MsgDialogForm) ||
                          Form(UIFormId::GetCashUserInfoForm) || Form(UIFormId::AssetReceiveForm);
    EXPECT_TRUE(answered) << "the cash-out try got an answer";
    if (Form(UIFormId::QZConfirmForm)) Click(UIFormId::QZConfirmForm, "Main/ButtonArea/Confirm");
    if (Form(UIFormId::GetCashUserInfoForm)) UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::GetCashUserInfoForm);
    RunFor(3.0);  // a toast goes by itself
    if (Form(UIFormId::GetCashForm)) Click(UIFormId::GetCashForm, "BG_GetCash/Btn_Close");
    TickUntil([] { return Form(UIFormId::GetCashForm) == nullptr; });
    EXPECT_EQ(Form(UIFormId::GetCashForm), nullptr);
  }

  // Boot and login of a first run end in the tutorial match, drawn with
  // the game's own sprites.
  void EnterTheTutorialMatch() {
    ASSERT_TRUE(WaitForProcedure<ProcedureInGame>());
    const GameManager& game = GameManager::Instance();
    EXPECT_EQ(game.CurGameMode, GameMode::Local);
    EXPECT_EQ(game.CurPlayerNum, 2);
    EXPECT_EQ(game.CurMapSize, MapSize::Min);
    EXPECT_TRUE(WaitFor(UIFormId::GameForm));
    EXPECT_NE(Form(UIFormId::PlayerInfoForm), nullptr);
    EXPECT_EQ(Form(UIFormId::HomeForm), nullptr);
    // The board and its pieces take their sprites from the entity atlases the game loads itself.
    Step(2);
    const std::vector<QZ::Main::MapLogic*> boards =
        GameEntry::Entity()->InstanceRoot()->GetComponentsInChildren<QZ::Main::MapLogic>();
    ASSERT_EQ(boards.size(), 1u);
    const std::vector<Engine::SpriteRenderer*> renderers =
        GameEntry::Entity()->InstanceRoot()->GetComponentsInChildren<Engine::SpriteRenderer>();
    ASSERT_FALSE(renderers.empty());
    for (const Engine::SpriteRenderer* renderer : renderers) {
      EXPECT_NE(renderer->sprite(), nullptr) << renderer->gameObject()->name();
    }
  }

  // The tutorial match played on to its end dialog, closed as a player
  // closes it: the lobby follows and the next start skips the tutorial.
  void PlayTheTutorialIntoTheLobby() {
    Testing::TutorialPlayer player(GameEntry::UI(), Testing::TutorialPlayer::Style::FollowsTheGuide);
    double played = 0.0;
    for (double seconds = 0.0; seconds < 1200.0 && !Form(UIFormId::VictoryTipsForm); seconds += 0.05) {
      player.Act(played);
      Step(1, 0.05);
      played = seconds;
    }
    ASSERT_NE(Form(UIFormId::VictoryTipsForm), nullptr)
        << "stalled at " << played << " s; open forms: " << player.OpenForms() << "; taps: " << player.Taps();
    EXPECT_GT(player.taps["piece"], 0) << player.Taps();
    RunFor(1.0);  // the player reads the dialog
    Click(UIFormId::VictoryTipsForm, "Content/BG/Btn_Close");
    ASSERT_TRUE(WaitForProcedure<ProcedureMain>());
    ASSERT_TRUE(WaitFor(UIFormId::HomeForm)) << player.OpenForms();
    EXPECT_EQ(Form(UIFormId::VictoryTipsForm), nullptr);
    EXPECT_FALSE(GameManager::Instance().IsMatchOpen());
    EXPECT_TRUE(GameDataManager::Instance().GetGameData().mIsCompleteGameGuide);
    EXPECT_NE(GameEntry::Setting()->GetString(GameDataManager::Key, "").find("\"IsCompleteGameGuide\":true"),
              std::string::npos)
        << "the completion is stored";
  }

  // The settings file holds everything the run kept, and reads back.
  static void ExpectTheSettingsFileHoldsTheRun() {
    Framework::SettingComponent* live = GameEntry::Setting();
    ASSERT_TRUE(live->Save());
    QZ::DefaultSettingHelper file;
    ASSERT_TRUE(file.Load());
    const auto names = live->GetAllSettingNames();
    ASSERT_TRUE(names.has_value());
    EXPECT_EQ(file.Count(), static_cast<int>(names->size()));
    for (const std::string& name : *names) EXPECT_EQ(file.GetString(name), live->GetString(name, "")) << name;
    for (const char* key : {"Setting.Language", "UserData", "GameData", "TurnTableData", "GameCountryName"})
      EXPECT_TRUE(file.HasSetting(key)) << key;
  }

  // From the lobby into a match of `mode` and back through the exit button,
  // its question and the result screen's home button.
  void PlayAndLeave(GameMode mode, const std::string& homeButton) {
    SCOPED_TRACE(homeButton);
    const int played = Played(mode);
    Click(UIFormId::HomeForm, homeButton);
    if (mode != GameMode::Stage) {
      ASSERT_TRUE(WaitFor(UIFormId::TeamSelectForm));
      Click(UIFormId::TeamSelectForm, mode == GameMode::Local ? "Content/BG/Btn_Start" : "Content/BG/Btn_Matching");
    }
    AcceptPropOffer();
    ASSERT_TRUE(WaitForProcedure<ProcedureInGame>());
    EXPECT_EQ(GameManager::Instance().CurGameMode, mode);
    EXPECT_EQ(Form(UIFormId::HomeForm), nullptr);
    ASSERT_TRUE(WaitFor(UIFormId::GameForm));

    Click(UIFormId::PlayerInfoForm, "Content/Top2/Btn_ExitGame");
    ASSERT_TRUE(WaitFor(UIFormId::QZConfirmForm));
    Click(UIFormId::QZConfirmForm, "Main/ButtonArea/Confirm");
    ASSERT_TRUE(WaitFor(UIFormId::ResultForm));
    Click(UIFormId::ResultForm, "Content/Btn_Home");
    ASSERT_TRUE(WaitForProcedure<ProcedureMain>());
    ASSERT_TRUE(WaitFor(UIFormId::HomeForm));
    TakeRewards();
    EXPECT_EQ(Played(mode), played + 1);
  }
};

// One player's first run in a fresh data folder, from boot to the last
// feature of the lobby, and the settings file it leaves behind.
TEST_F(GameEndToEnd, TheFirstRunGoesFromBootThroughTheTutorialIntoTheLobbyAndEveryFeature) {
  Launch(false);
  ASSERT_NO_FATAL_FAILURE(EnterTheTutorialMatch());
  ASSERT_NO_FATAL_FAILURE(PlayTheTutorialIntoTheLobby());
  GiveRedPackets(100000);
  // In the order they unlock: a Quick match opens Collect, a Collect match
  // opens Online and Stage.
  ASSERT_NO_FATAL_FAILURE(PlayAndLeave(GameMode::Local, "Content/Center/Btn_Local"));
  ASSERT_NO_FATAL_FAILURE(PlayAndLeave(GameMode::Quick, "Content/Center/Btn_Quick"));
  ASSERT_NO_FATAL_FAILURE(PlayAndLeave(GameMode::Collect, "Content/Center/Btn_Collect"));
  ASSERT_NO_FATAL_FAILURE(PlayAndLeave(GameMode::Online, "Content/Center/Btn_Matching"));
  ASSERT_NO_FATAL_FAILURE(PlayAndLeave(GameMode::Stage, "Content/Center/Btn_Stage"));
  ASSERT_NO_FATAL_FAILURE(SpinTheWheel());
  ASSERT_NO_FATAL_FAILURE(SignIn());
  ASSERT_NO_FATAL_FAILURE(TryCashOut());
  ExpectTheSettingsFileHoldsTheRun();
}

// Each entry of the home screen opens its screen by form id.
TEST_F(GameEndToEnd, EveryHomeButtonOpensItsScreen) {
  LaunchIntoTheLobby();
  EXPECT_TRUE(WaitFor(UIFormId::TurntableForm)) << "the lucky wheel greets the first lobby of the day";
  std::vector<UIFormId> opened;
  GameForms::Instance().opener = [&](UIFormId id, std::any, UiFormOpenType) { opened.push_back(id); };
  const struct {
    const char* path;
    UIFormId form;
  } buttons[] = {
      {"Content/Top/Btn_SavePot", UIFormId::SavePotForm},
      {"Content/MiddleLeft/Btn_Withdraw", UIFormId::GetCashForm},
      {"Content/MiddleLeft/Btn_Luck7", UIFormId::LuckyForm},
      {"Content/MiddleLeft/Btn_KuaiTixian", UIFormId::FastWithdrawalForm},
      {"Content/MiddleRight/Btn_Sign", UIFormId::SignForm},
      {"Content/MiddleRight/Btn_Task", UIFormId::TaskForm},
      {"Content/MiddleRight/Btn_Achieve", UIFormId::AchieveForm},
      {"Content/MiddleRight/SlotButton", UIFormId::SlotMachinesForm},
      {"Content/Buttom/Btn_TurnTable", UIFormId::TurntableForm},
      {"Content/Buttom/Btn_Treasure_box", UIFormId::TreasureBoxForm},
      {"Content/Buttom/Btn_OnLineRdp", UIFormId::MsgDialogForm},  // not yet five minutes online
      {"Content/Center/Btn_Local", UIFormId::TeamSelectForm},
      {"Content/Center/Btn_Quick", UIFormId::TeamSelectForm},
      {"Content/Center/Btn_Lucky", UIFormId::LuckyForm},
      {"Content/Center/Btn_Matching", UIFormId::MsgDialogForm},  // locked on a new profile
      {"Content/Center/Btn_Stage", UIFormId::MsgDialogForm},
      {"Content/Center/Btn_Collect", UIFormId::MsgDialogForm},
  };
  for (const auto& b : buttons) {
    opened.clear();
    Click(UIFormId::HomeForm, b.path);
    EXPECT_EQ(opened, std::vector<UIFormId>{b.form}) << b.path;
  }
  GameForms::Instance().opener = nullptr;
}

// Taps reach the screens the way the window reports them: through the input
// queue and the launch scene's event system, topmost form first.
TEST_F(GameEndToEnd, TapsFromTheWindowReachTheTopmostScreen) {
  LaunchIntoTheLobby();
  ASSERT_TRUE(WaitFor(UIFormId::TurntableForm));
  RunFor(1.0);  // the wheel's opening animation
  const auto tap = [this](UIFormId id, const std::string& path) {
    UGuiForm* form = Form(id);
    ASSERT_NE(form, nullptr);
    const auto at = Testing::ScreenCentreIn(*form, path);
    ASSERT_TRUE(at.has_value()) << path;
    Testing::QueueTap(*at);
    Step(3);
  };
  const TurnTableData& wheel = TurntableManager::Instance().turnTableData;
  const int spins = wheel.DialPlayNums();
  tap(UIFormId::HomeForm, "Content/Center/Btn_Local");
  EXPECT_EQ(Form(UIFormId::TeamSelectForm), nullptr) << "the wheel lies over the lobby";
  tap(UIFormId::TurntableForm, "Table/LuckdrawBtn");
  EXPECT_EQ(wheel.DialPlayNums(), spins + 1) << "the wheel's spin button took the tap";
  RunFor(8.0);  // the disc turns for 5.32 s
  TakeRewards();
  Click(UIFormId::TurntableForm, "Table/CloseBtn");
  TickUntil([] { return Form(UIFormId::TurntableForm) == nullptr; });
  tap(UIFormId::HomeForm, "Content/Center/Btn_Local");
  EXPECT_TRUE(WaitFor(UIFormId::TeamSelectForm)) << "the lobby's Local button took the tap";
}

// Five minutes online: the packet opens the reward choice, and taking it
// starts a new period at once while both missions have claims left.
TEST_F(GameEndToEnd, TheOnlineRedPacketStartsANewPeriodWhenTaken) {
  LaunchIntoTheLobby();
  OnLineManager& online = OnLineManager::Instance();
  online.onLineData.SetTotalTimeTick(Framework::TimeSpan::FromMinutes(5).Ticks());
  std::vector<AssetSelectFormData> offers;
  GameForms::Instance().opener = [&](UIFormId id, std::any data, UiFormOpenType) {
    if (id == UIFormId::AssetSelectForm) offers.push_back(std::any_cast<AssetSelectFormData>(data));
  };
  Click(UIFormId::HomeForm, "Content/Buttom/Btn_OnLineRdp");
  GameForms::Instance().opener = nullptr;
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].source, "Online");
  EXPECT_EQ(offers[0].normalMissionId, "OnLine");
  EXPECT_EQ(offers[0].adMissionId, "OnLineAd");
  ASSERT_TRUE(offers[0].NormalAction);
  offers[0].NormalAction();
  EXPECT_FALSE(online.onLineData.GetReward());
  EXPECT_LT(online.onLineData.TotalTimeTick(), Framework::TimeSpan::FromMinutes(1).Ticks());
}

}  // namespace
