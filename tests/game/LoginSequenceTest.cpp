/*
 * Runs the login steps frame by frame and checks their order, the choice of user status, the retry
 * dialog and what opens after loading. A frame updates the login driver, moves the clock and then
 * answers new host calls from the replies map, so a scripted answer arrives in the frame of its
 * call. Forms are not really opened: a replaced opener records their ids and keeps copies of
 * confirm dialogs, whose stored action stands for the player's press. Stored users and countries
 * must be set before the first frame, because the early steps read them.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "PlatformBridgeTest.h"
#include "game/economy/AssetManager.h"
#include "game/economy/FastWithdrawalManager.h"
#include "game/lobby/SignManager.h"
#include "game/lobby/TurntableManager.h"
#include "game/match/GameDataManager.h"
#include "game/match/GameManager.h"
#include "game/match/PlayerManager.h"
#include "game/platform/LoginLogicData.h"
#include "game/platform/QZSDKLogicManager.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/startup/RegionInfoManager.h"
#include "game/startup/localization/LocalizationManager.h"
#include "game/startup/ui/ConfirmFormData.h"
#include "game/startup/ui/GameForms.h"

namespace {

using namespace QZ::Main;
using Testing::PlatformBridgeTest;

// The login sequence on the phone's road: platform calls reach the fake
// host (answered by the test), local calls the local reward platform.
class LoginSequence : public PlatformBridgeTest {
 protected:
  void SetUp() override {
    PlatformBridgeTest::SetUp();
    PhoneBuild();
    // The pointer form of any_cast gives null for other data, so forms without ConfirmFormData are
    // recorded by id alone. The dialog is copied because data ends with this call, while
    // PressRetry needs its action later.
    GameForms::Instance().opener = [this](UIFormId id, std::any data, UiFormOpenType) {
      opened.push_back(id);
      if (const auto* dialog = std::any_cast<ConfirmFormData>(&data)) dialogs.push_back(*dialog);
    };
    login.InitData();
  }

  static void Country(const std::string& code) { RegionInfoManager::Instance().SetCountryName(code); }
  // A returning player: a login id from an earlier run and a stored country.
  static void Returning(const std::string& country, const std::string& loginId) {
    QZUserBeanData user;
    user.getId = loginId;
    PlayerManager::Instance().UpdateLoginData(user, false);  // stores the device's country
    // Must come after UpdateLoginData, which would overwrite the chosen country with the device's.
    Country(country);
  }

  // One frame: the driver, then the clock.
  void Frame() {
    login.OnUpdate();
    Step(1);
    // The size is read again on each pass, so calls made while an answer is handled are answered
    // in the same frame. A call without an entry in replies is passed for good: adding the entry
    // later answers the next call of that name, not this one.
    for (; answered_ < host->calls.size(); ++answered_) {
      const std::string name = host->calls[answered_].json.value("executeName", std::string());
      if (const auto it = replies.find(name); it != replies.end()) HostAnswers(name, it->second);
    }
  }
  // Frames until the step index reaches `index` (at most `limit` frames);
  // the frames it took.
  int RunTo(int index, int limit = 200) {
    // The limit ends the loop when a step hangs, so callers check the index or its effects
    // afterwards.
    int frames = 0;
    while (login.mStepIndex < index && frames < limit) {
      Frame();
      ++frames;
    }
    return frames;
  }
  // Valid while a step is left; after the last one the index equals the list's size and there is
  // no entry to read.
  LoginLogicStatus Status() const { return login.mStepList[static_cast<size_t>(login.mStepIndex)].Status; }
  int Calls(const std::string& executeName) const {
    int n = 0;
    for (const auto& call : host->calls) n += call.json.value("executeName", std::string()) == executeName;
    return n;
  }
  // Presses the confirm button of the newest dialog. An assertion that fails here leaves this
  // helper, not the calling test.
  void PressRetry() {
    ASSERT_FALSE(dialogs.empty());
    ASSERT_TRUE(dialogs.back().ConfirmAction);
    dialogs.back().ConfirmAction();
  }

  LoginLogicData login;
  // Host replies by execute name, sent the frame the call appears.
  std::map<std::string, QZ::Record::Json> replies{{"queryPrivacyData", {{"ret", true}}},
                                                  {"getStrategyConfig", {{"ret", true}}},
                                                  {"queryAssetInfo", {{"ret", true}}},
                                                  {"queryProgress", {{"ret", true}}},
                                                  {"getUserInfo", {{"ret", true}, {"getId", "7"}}},
                                                  {"registerVisitor", {{"ret", true}, {"getId", "8"}}}};
  std::vector<UIFormId> opened;
  std::vector<ConfirmFormData> dialogs;

 private:
  size_t answered_ = 0;
};

TEST_F(LoginSequence, StepsStartOneAFrameInOrderAndTheEndActionRunsOnce) {
  Returning("IN", "42");
  int ends = 0;
  login.LoginEndAction = [&] { ++ends; };
  ASSERT_EQ(login.mStepList.size(), 12u);
  Frame();
  EXPECT_EQ(login.mStepIndex, 1);  // the first frame ran InitLocalData
  // The 1 is the frame already run above.
  const int frames = 1 + RunTo(12);
  EXPECT_EQ(login.mStepIndex, 12);
  // At most one step starts in a frame, so twelve steps need at least twelve frames.
  EXPECT_GE(frames, 12);
  EXPECT_EQ(ends, 1);
  for (const LoginLogicFromData& entry : login.mStepList) EXPECT_EQ(entry.Status, LoginLogicStatus::End);
  EXPECT_EQ(login.mLoginSdkStatus, LoginLogicSdkStatus::ValidUser);
  // Outside Indonesia steps 5 to 7 stay on the local account.
  EXPECT_EQ(Calls("getStrategyConfig") + Calls("queryAssetInfo") + Calls("queryProgress"), 0);
  EXPECT_FALSE(AssetManager::Instance().LocalAssetMissionDataList.empty());
  EXPECT_TRUE(AssetManager::Instance().LocalNormalMissionsProgressData.has_value());
  EXPECT_TRUE(dialogs.empty());
  RunFor(1.0);
  EXPECT_EQ(ends, 1);
}

// One path through the step that checks the login. An empty storedLogin means no earlier login,
// and dialog also sets the expected step index: 1 while the dialog holds the step, 2 once it has
// passed.
struct CheckLoginCase {
  const char* name;
  bool countryStored;
  const char* storedLogin;
  std::optional<QZ::Record::Json> reply;  // of getUserInfo
  LoginLogicSdkStatus status;
  int userCalls;
  bool dialog;
  bool hostSilent = false;  // getUserInfo gets no answer: the bridge's time-out answers
};

class CheckLoginBranches : public LoginSequence, public testing::WithParamInterface<CheckLoginCase> {};

TEST_P(CheckLoginBranches, StatusCallAndDialog) {
  const CheckLoginCase& c = GetParam();
  // Tests the first character, so an empty text skips this. Returning also stores a country.
  if (*c.storedLogin) Returning("IN", c.storedLogin);
  if (c.countryStored) Country("IN");
  // Without a reply in the case the default stays, which finds user 7.
  if (c.reply) replies["getUserInfo"] = *c.reply;
  if (c.hostSilent) replies.erase("getUserInfo");
  RunTo(1);
  // Stops as soon as the step is passed, so the later steps do not disturb the counts; a step held
  // by the dialog uses up its ten frames.
  for (int frame = 0; frame < 10 && login.mStepIndex == 1; ++frame) Frame();
  if (c.hostSilent) {
    EXPECT_TRUE(dialogs.empty());  // still waiting
    // Waits one second past the time-out so that the bridge gives its own failure answer, which
    // the next frame then meets.
    RunFor(PlatformComponent::kReplyTimeOut + 1.0f);
    Frame();
  }
  EXPECT_EQ(login.mLoginSdkStatus, c.status);
  EXPECT_EQ(Calls("getUserInfo"), c.userCalls);
  EXPECT_EQ(!dialogs.empty(), c.dialog);
  EXPECT_EQ(login.mStepIndex, c.dialog ? 1 : 2);
}

// A stored country settles the status without asking the host: Visitor without a login id,
// ValidUser with one. Otherwise the answer decides: code -1 and the time-out bring the dialog and
// leave the status at None, while codes 3 and -999 go on as Visitor. The last argument turns the
// case names into test names, so they may hold letters, digits and underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(
    LoginSequence, CheckLoginBranches,
    testing::Values(
        CheckLoginCase{"StoredCountryWithoutLogin", true, "", std::nullopt, LoginLogicSdkStatus::Visitor, 0, false},
        CheckLoginCase{"StoredCountryAndLogin", true, "42", std::nullopt, LoginLogicSdkStatus::ValidUser, 0, false},
        CheckLoginCase{"UserFound", false, "", QZ::Record::Json{{"ret", true}, {"getId", "7"}},
                       LoginLogicSdkStatus::None, 1, false},
        CheckLoginCase{"NetworkFailure", false, "", QZ::Record::Json{{"ret", false}, {"code", -1}},
                       LoginLogicSdkStatus::None, 1, true},
        CheckLoginCase{"OtherFailure", false, "", QZ::Record::Json{{"ret", false}, {"code", 3}},
                       LoginLogicSdkStatus::Visitor, 1, false},
        CheckLoginCase{"NoSuchUser", false, "", QZ::Record::Json{{"ret", false}, {"code", -999}},
                       LoginLogicSdkStatus::Visitor, 1, false},
        CheckLoginCase{"NoAnswer", false, "", std::nullopt, LoginLogicSdkStatus::None, 1, true, true}),
    [](const testing::TestParamInfo<CheckLoginCase>& info) { return std::string(info.param.name); });

TEST_F(LoginSequence, AStoredLoginKeepsTheUserIdOfAnalyticsOnALaterLaunch) {
  Returning("IN", "42");
  QZTalkingDataManager::Instance().UserId.clear();  // a new launch before any user reply
  StartAnalytics();
  RunTo(12);
  EXPECT_EQ(Calls("getUserInfo"), 0);
  const Testing::FakeHost::Call* level = host->Last("onEvent");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->json["eventId"], "Level_01");
  // No user query was made, so the id 42 can come from the stored login alone.
  EXPECT_EQ(level->json["eventData"].value("userId", std::string()), "42");
}

TEST_F(LoginSequence, NetworkFailureWaitsForRetryThenAsksAgainOnTheNextFrame) {
  replies["getUserInfo"] = {{"ret", false}, {"code", -1}, {"msg", "offline"}};
  RunTo(1);
  for (int frame = 0; frame < 5; ++frame) Frame();
  ASSERT_EQ(dialogs.size(), 1u);
  const LocalizationManager& text = LocalizationManager::Instance();
  EXPECT_EQ(dialogs[0].Content, text.GetString("Common.NetConnectFail"));
  EXPECT_EQ(dialogs[0].ConfirmText, text.GetString("Common.Retry"));
  EXPECT_EQ(dialogs[0].Title, text.GetString("Common.Tip"));
  EXPECT_TRUE(dialogs[0].HideCancel);
  EXPECT_GE(logs->Count(Engine::LogType::Log, "code: -1, msg: offline"), 1);
  for (int frame = 0; frame < 100; ++frame) Frame();
  EXPECT_EQ(Calls("getUserInfo"), 1);  // no automatic retry
  EXPECT_EQ(dialogs.size(), 1u);

  // Changed before the press, because the call is answered in the frame it appears.
  replies["getUserInfo"] = {{"ret", true}, {"getId", "7"}};
  PressRetry();
  // The press marks the step and sends nothing itself; it takes one frame to return to Start and
  // another to call the host.
  EXPECT_EQ(Status(), LoginLogicStatus::Retry);
  Frame();  // Retry becomes Start
  EXPECT_EQ(Calls("getUserInfo"), 1);
  Frame();  // and runs
  EXPECT_EQ(Calls("getUserInfo"), 2);
  EXPECT_EQ(login.mStepIndex, 2);
}

// An unanswered user query is not taken for "no such user": the player
// gets the retry dialog, and no visitor account is made.
TEST_F(LoginSequence, AUserQueryWithoutAnAnswerEndsInTheRetryDialogAndTheRetryLogsIn) {
  replies.erase("getUserInfo");
  RunTo(1);
  for (int frame = 0; frame < 5; ++frame) Frame();
  // Kept so that the abandoned call can be answered after its time-out.
  const auto callBackName = host->Last("getUserInfo")->json["callBackName"].get<std::string>();
  RunFor(PlatformComponent::kReplyTimeOut + 1.0f);
  // No login frame has run since the wait, so the dialog comes from the time-out answer itself.
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].Content, LocalizationManager::Instance().GetString("Common.NetConnectFail"));
  EXPECT_GE(logs->Count(Engine::LogType::Log, "code: -404"), 1);
  EXPECT_EQ(login.mStepIndex, 1);
  // The host's late answer to the abandoned call changes nothing.
  platform->DoCustomCallBack(QZ::Record::Json{{"callBackName", callBackName}, {"ret", true}, {"getId", "5"}}.dump());
  Frame();
  EXPECT_EQ(login.mStepIndex, 1);

  replies["getUserInfo"] = {{"ret", true}, {"getId", "7"}};
  PressRetry();
  RunTo(12);
  EXPECT_EQ(login.mStepIndex, 12);
  EXPECT_EQ(Calls("getUserInfo"), 2);
  EXPECT_EQ(Calls("registerVisitor"), 0);
  // The user was found by the query, and that path leaves the status at None, neither ValidUser
  // nor Visitor.
  EXPECT_EQ(login.mLoginSdkStatus, LoginLogicSdkStatus::None);
  EXPECT_EQ(dialogs.size(), 1u);
}

// A step that throws shows the retry dialog instead of waiting for ever;
// the retry runs it again.
TEST_F(LoginSequence, AThrowingStepEndsInTheRetryDialog) {
  Returning("IN", "42");
  int ends = 0;
  login.LoginEndAction = [&] {
    // The first run throws and the second succeeds, so ends counts attempts and not completed
    // logins.
    if (++ends == 1) throw std::runtime_error("loading bar gone");
  };
  RunTo(11);
  for (int frame = 0; frame < 10; ++frame) Frame();
  // Ten frames passed with one attempt, so a failed step is not repeated before the player asks
  // for it.
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(login.mStepIndex, 11);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].ConfirmText, LocalizationManager::Instance().GetString("Common.Retry"));
  EXPECT_EQ(logs->Count(Engine::LogType::Exception, "loading bar gone"), 1);
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "login step failed: LoginEnd"), 1);

  PressRetry();
  RunTo(12);
  EXPECT_EQ(login.mStepIndex, 12);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(dialogs.size(), 1u);
}

// In Indonesia steps 5 to 7 ask the platform account, then the local one;
// a retry runs the step from its platform half again.
TEST_F(LoginSequence, RetryRunsTheWholeStepPlatformHalfIncluded) {
  Returning("ID", "42");
  replies["getStrategyConfig"] = {{"ret", false}, {"code", 500}};
  // Index 4 is the fifth step, since the index starts at 0.
  RunTo(4);
  for (int frame = 0; frame < 10; ++frame) Frame();
  EXPECT_EQ(login.mStepIndex, 4);
  ASSERT_EQ(dialogs.size(), 1u);
  replies["getStrategyConfig"] = {{"ret", true}};
  PressRetry();
  RunTo(5);
  // One call failed and one came from the retry. The mission list checked next is filled by the
  // local half, so that half ran after the second answer.
  EXPECT_EQ(Calls("getStrategyConfig"), 2);
  EXPECT_FALSE(AssetManager::Instance().LocalAssetMissionDataList.empty());
}

// A local half that never answers (the local platform has no strategy)
// ends in the retry dialog through the bridge's time-out; the retry asks
// the platform half again.
TEST_F(LoginSequence, AStepWithoutAnAnswerEndsInTheRetryDialog) {
  Returning("ID", "42");
  RunTo(4);
  UseStrategy(0);  // the local calls of step 5 now go unanswered
  for (int frame = 0; frame < 10; ++frame) Frame();
  EXPECT_EQ(login.mStepIndex, 4);
  EXPECT_TRUE(dialogs.empty());
  RunFor(PlatformComponent::kReplyTimeOut + 1.0f);
  ASSERT_EQ(dialogs.size(), 1u);
  // Two more time-outs go by, to show that the abandoned step raises no second dialog.
  RunFor(PlatformComponent::kReplyTimeOut * 2);
  login.OnUpdate();
  EXPECT_EQ(dialogs.size(), 1u);  // the dialog waits for the player
  EXPECT_EQ(login.mStepIndex, 4);

  UseStrategy(1);
  PressRetry();
  RunTo(5);
  // The platform half had already succeeded the first time, and the retry asks it again all the
  // same.
  EXPECT_EQ(Calls("getStrategyConfig"), 2);
  EXPECT_EQ(dialogs.size(), 1u);
}

TEST_F(LoginSequence, StoredSignInAndFastWithdrawalValuesAreRestored) {
  Returning("IN", "42");
  // Must come before the save, since local records are kept per strategy and the value would
  // otherwise lie under another key.
  UseStrategy(2);  // the Indian strategy, which step 4 chooses
  QZSDKLogicManager::Instance().SavePrivacyData("GameSign", "3|", true, nullptr);
  RunFor(0.5);
  // The host's answer holds FastWithdrawal but no GameSign, so the sign-in value has to come from
  // the local account. The text 5|0.75|2 splits into Count 5, Ecpm 0.75 and WithdrawalCount 2.
  replies["queryPrivacyData"] = {
      {"ret", true}, {"getPrivacyInfos", {{{"getPrivacyKey", "FastWithdrawal"}, {"getPrivacyValue", "5|0.75|2"}}}}};
  // A different day beforehand, so the 3 below can come from the stored text alone. That text has
  // nothing after its bar, yet the date must end above 0.
  SignManager::Instance().SignDay = 6;
  RunTo(5);
  EXPECT_EQ(SignManager::Instance().SignDay, 3);
  EXPECT_GT(SignManager::Instance().SignDate, 0);
  const FastWithdrawalData& fast = FastWithdrawalManager::Instance().UserData();
  EXPECT_EQ(fast.Count, 5);
  EXPECT_DOUBLE_EQ(fast.Ecpm, 0.75);
  EXPECT_EQ(fast.WithdrawalCount, 2);
}

TEST_F(LoginSequence, NoGameSignEntryLeavesTheSignInUntouched) {
  Returning("IN", "42");
  // 6 is set by hand; a step that reset the day when no entry exists would change it.
  SignManager::Instance().SignDay = 6;
  RunTo(5);
  EXPECT_EQ(SignManager::Instance().SignDay, 6);
}

// The tutorial has not been completed here, so neither lobby nor wheel opens, and a local match
// for two on the smallest map without a bet is prepared.
TEST_F(LoginSequence, LoadingEndStartsTheTutorialMatchOnTheFirstRun) {
  LoginLogicData::LoadingEnd();
  EXPECT_EQ(opened, (std::vector<UIFormId>{UIFormId::PlayerInfoForm}));
  const GameManager& game = GameManager::Instance();
  EXPECT_EQ(game.CurGameMode, GameMode::Local);
  EXPECT_EQ(game.CurPlayerNum, 2);
  EXPECT_EQ(game.CurMapSize, MapSize::Min);
  EXPECT_EQ(game.CurBetMoney, 0);
}

TEST_F(LoginSequence, LoadingEndOpensTheLobbyAndTheWheelOncePerDay) {
  // With the tutorial marked as done, LoadingEnd takes the road to the lobby.
  GameDataManager::Instance().CompleteGameGuide();
  LoginLogicData::LoadingEnd();
  EXPECT_EQ(opened, (std::vector<UIFormId>{UIFormId::HomeForm, UIFormId::TurntableForm, UIFormId::PlayerInfoForm}));
  EXPECT_TRUE(TurntableManager::Instance().turnTableData.FirstOpenPopup());
  // Cleared so that the second list stands alone; the day has not changed, so the wheel is missing
  // from it.
  opened.clear();
  LoginLogicData::LoadingEnd();
  EXPECT_EQ(opened, (std::vector<UIFormId>{UIFormId::HomeForm, UIFormId::PlayerInfoForm}));
}

}  // namespace
