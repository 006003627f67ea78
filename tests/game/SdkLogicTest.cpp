/*
 * Checks the logic around the platform SDK calls: start-up order, retries, reporting, inviter
 * handling and staked match starts. Most tests run as a phone build, where calls are recorded by a
 * host and the test supplies each answer through HostAnswers; the last one runs as the desktop.
 * Time moves only through RunFor and SetTime, so delays can be checked on both sides of their
 * limit. Settings carry state between calls, and some steps remove a key to start afresh.
 */
#include <gtest/gtest.h>

#include <optional>

#include "PlatformBridgeTest.h"
#include "game/match/CreateGameData.h"
#include "game/match/GameManager.h"
#include "game/platform/GPInstallReferrerManager.h"
#include "game/platform/QZSDKLogicManager.h"
#include "game/platform/QZTalkingDataManager.h"
#include "engine/platform/SystemInfo.h"
#include "runtime/config/QZConfigComponent.h"

namespace {

using namespace QZ::Main;
using Testing::PlatformBridgeTest;

class SdkLogic : public PlatformBridgeTest {
 protected:
  void SetUp() override {
    PlatformBridgeTest::SetUp();
    // Has to follow the base set-up. As a phone build, the calls go to the recording host instead
    // of being answered locally.
    PhoneBuild();
  }
  static QZSDKLogicManager& Sdk() { return QZSDKLogicManager::Instance(); }
};

TEST_F(SdkLogic, StartUpChainRunsInOrderAndRetriesTheFailedStep) {
  int dialogs = 0;
  Sdk().StartupRetryDialog = [&](const std::string&, const std::string&, const std::string& cancel,
                                 std::function<void(bool)> onClick) {
    ++dialogs;
    EXPECT_EQ(cancel, "取消");
    onClick(false);  // any answer repeats the step
  };
  Sdk().InitTarvolink(false);
  // The length check stands for the format: date, time and milliseconds make 23 characters.
  const std::string firstOpen = Setting("FirstTimeOpen");
  EXPECT_EQ(firstOpen.size(), std::string("yyyy-MM-dd HH:mm:ss fff").size());
  HostAnswers("tarvolinkInit", {{"ret", false}});
  EXPECT_EQ(dialogs, 1);
  RunFor(1.0);
  HostAnswers("tarvolinkInit", {{"ret", true}});
  // Success of the first step is not enough; the flag is set once velhanInit has succeeded too.
  EXPECT_FALSE(Sdk().TarvolinkInit);
  HostAnswers("velhanInit", {{"ret", false}});
  EXPECT_EQ(dialogs, 2);
  EXPECT_FALSE(Sdk().TarvolinkInit);
  HostAnswers("velhanInit", {{"ret", true}});
  EXPECT_TRUE(Sdk().TarvolinkInit);
  EXPECT_TRUE(QZTalkingDataManager::Instance().IsInit);
  EXPECT_EQ(Setting("FirstTimeOpen"), firstOpen);  // kept by the second chain start

  // Both init calls appear twice because each failed once. The referrer request goes out between
  // them, and the chain runs to its end without waiting for the answer.
  EXPECT_EQ(host->Trace(), (std::vector<std::string>{
                               "Tarvolink_customMethod tarvolinkInit",
                               "Tarvolink_customMethod tarvolinkInit",
                               "Tarvolink_customMethod showDebugLog",
                               "GooglePlayInstallReferrer_customMethod installReferrer",
                               "Tarvolink_customMethod velhanInit",
                               "Tarvolink_customMethod velhanInit",
                               "Applovin_customMethod initData",
                               "Bugly_initData initData",
                               "TalkingData_customMethod initData",
                           }));
  EXPECT_FALSE(GPInstallReferrerManager::Instance().GetIsInit());  // start-up still waits for it
  HostAnswers("installReferrer", {{"ret", true}});
  EXPECT_TRUE(GPInstallReferrerManager::Instance().GetIsInit());
}

TEST_F(SdkLogic, TestDevicesTurnTheDebugLogOn) {
  auto* config = Framework::FrameworkEntry::AddComponent<QZ::QZConfigComponent>();
  QZ::GameEntryBase::SetQZConfig(config);
  const std::string device = Engine::SystemInfo::deviceUniqueIdentifier();
  struct Case {
    std::vector<std::pair<std::string, std::string>> ids;
    bool debug;
  } const cases[] = {
      {{{"a", device}, {"b", device}}, true},
      {{{"a", "other"}}, false},
  };
  for (const Case& c : cases) {
    // Cleared so that the matching ids of the first case cannot turn the log on in the second.
    config->TestDeviceIds().Clear();
    for (const auto& [name, id] : c.ids) config->TestDeviceIds().Set(name, id);
    Sdk().CheckDebugDeviceIds();
    EXPECT_EQ(Sdk().CanShowDebug, c.debug);
    // The host is told in both cases, so a device that is not listed has the log switched off
    // explicitly.
    EXPECT_EQ(host->Last("showDebugLog")->json["showDebugLog"], c.debug);
  }
  // The device identifier must stay out of the log, even when it matches.
  EXPECT_FALSE(logs->Contains(device));
}

TEST_F(SdkLogic, LoginRewardRetriesBackOffUpToAMinute) {
  Sdk().FirstGameGet();
  // The wait doubles from 2 to 64 seconds and then stays there.
  const double delays[] = {2, 4, 8, 16, 32, 64, 64, 64};
  for (double delay : delays) {
    const size_t sent = host->calls.size();
    HostAnswers("doMission", {{"ret", false}, {"code", -1}});
    // Checks both sides of each wait. For a delay of 2, nothing may be sent by 1.5 seconds, and
    // exactly one call must be out by 2.25.
    RunFor(delay - 0.5, 0.25);
    EXPECT_EQ(host->calls.size(), sent) << delay;
    RunFor(0.75, 0.25);
    ASSERT_EQ(host->calls.size(), sent + 1) << delay;
    EXPECT_EQ(host->calls.back().json["missionId"], "FirstGame");
    EXPECT_EQ(host->calls.back().json["amount"], 0.0);
  }
  HostAnswers("doMission", {{"ret", false}, {"code", 5407}});  // already done counts as claimed
  EXPECT_TRUE(Sdk().isGet);
  const size_t sent = host->calls.size();
  // Longer than the longest wait of 64 seconds, so a retry still pending would be sent within it.
  // Calling FirstGameGet again must not send either.
  RunFor(70.0, 0.5);
  Sdk().FirstGameGet();
  EXPECT_EQ(host->calls.size(), sent);
  EXPECT_FALSE(Sdk().isGet1);  // the other reward retries on its own
}

TEST_F(SdkLogic, MatchTimeIsReportedInWholeSeconds) {
  Sdk().ReportEndPlay("Quick", "win", false);
  // Without a recorded start, the time is reported as the largest signed 32-bit integer.
  EXPECT_EQ(host->Last("reportEndPlay")->json["timeS"], 2147483647);  // no start in this run
  Sdk().ReportStartPlay("Quick", false);
  EXPECT_EQ(host->Last("reportStartPlay")->json["eventName"], "Quick");
  RunFor(59.9, 0.1);
  Sdk().ReportEndPlay("Quick", "win", false);
  // The 59.9 seconds are cut down, not rounded to 60.
  EXPECT_EQ(host->Last("reportEndPlay")->json["timeS"], 59);
  EXPECT_EQ(host->Last("reportEndPlay")->json["result"], "win");
}

TEST_F(SdkLogic, RetentionIsReportedOnceOnALaterDay) {
  auto reports = [&] {
    int n = 0;
    // The host records other calls as well, so reports are counted by name.
    for (const auto& call : host->calls) n += call.json["executeName"] == "reportCustomRetention";
    return n;
  };
  Sdk().ReportCustomRetention(false);  // nothing stored yet
  Sdk().FirstTimeOpenGame();
  Sdk().ReportCustomRetention(false);  // the first day
  EXPECT_EQ(reports(), 0);
  SetTime(Utc(2026, 3, 12, 4));
  Sdk().ReportCustomRetention(false);
  // The first call on the later day stores the sent flag, and that flag stops this one.
  Sdk().ReportCustomRetention(false);
  EXPECT_EQ(reports(), 1);
  EXPECT_TRUE(settings->GetBool("FirstTimeOpenSend", false));

  settings->SetString("FirstTimeOpen", "garbled");
  // The sent flag must go, or it would block the report by itself and the unreadable date would
  // not be tested.
  settings->RemoveSetting("FirstTimeOpenSend");
  Sdk().ReportCustomRetention(false);  // an unreadable first start is not a later day
  EXPECT_EQ(reports(), 1);
}

TEST_F(SdkLogic, InstallInviterNeedsSixCharacters) {
  struct Case {
    const char* uid;
    bool kept;
  } const cases[] = {{"12345", false}, {"123456", true}};
  for (const Case& c : cases) {
    // Removed so that the check below sees what this case stored and nothing from before.
    settings->RemoveSetting("SDK_InviterUid");
    Sdk().GetInstallParams("login", false, nullptr);
    HostAnswers("getInstallParams", {{"ret", true}, {"param", {{{"key", "uid"}, {"valueString", c.uid}}}}});
    EXPECT_EQ(settings->HasSetting("SDK_InviterUid"), c.kept) << c.uid;
  }
  EXPECT_EQ(Sdk().InviterUid, "123456");
  // The inviter's id is kept in the settings but must not appear in any log entry.
  for (const auto& e : logs->entries()) EXPECT_EQ(e.condition.find("123456"), std::string::npos) << e.condition;

  Sdk().BindInviter("123456", false, nullptr);
  // After a refusal with this message, the stored inviter is dropped although the binding failed.
  HostAnswers("bindInviter", {{"ret", false}, {"msg", "超过绑定师徒关系有效期"}});
  EXPECT_FALSE(settings->HasSetting("SDK_InviterUid"));
}

TEST_F(SdkLogic, PrivacyCallsAnswerWithTheRecordsOwnFlag) {
  std::optional<bool> saved;
  // The optional starts empty, so a callback that never ran is told apart from one that answered
  // false.
  Sdk().SavePrivacyData("FastWithdrawal", "1", false, [&](bool ret, const QZResultsData&) { saved = ret; });
  HostAnswers("savePrivacyData", {{"ret", false}});
  EXPECT_EQ(saved, std::optional<bool>(false));
}

// The bet charge of a staked match start: the stake goes from the local red
// packets through the exchange, and the match is set up with it.
TEST_F(SdkLogic, StakedStartsChargeThroughTheExchange) {
  Engine::Application::SetEditor(true);  // the desktop: every call answered locally
  UseStrategy(1);
  SetBalance("红包", 1000);
  struct Case {
    GameMode mode;
    int bet;
  } const cases[] = {{GameMode::Quick, 100}, {GameMode::Online, 300}, {GameMode::Collect, 500}};
  double balance = 1000;
  for (const Case& c : cases) {
    std::optional<bool> charged;
    Sdk().Transform("LuckyExchange", c.bet, true, [&](bool ret, const QZNormalTransformResultData& record) {
      charged = ret;
      // The match is set up only after the charge succeeds, so a refused stake starts no game.
      if (ret) GameManager::Instance().SetGameData(CreateGameData(c.mode, QZ::Main::ChessTeam::Blue, MapSize::Normal, 4, 4, c.bet));
      // The record already holds the reduced amount, while the local balance is lowered after the
      // callback, hence the subtraction here.
      EXPECT_EQ(record.getAssetList->at(0).getAssetAmount, balance - c.bet);
    });
    // The callback writes to a local variable, so it has to run before this pass ends.
    RunFor(0.2);
    ASSERT_EQ(charged, std::optional<bool>(true)) << static_cast<int>(c.mode);
    // The stakes take the balance from 1000 to 900, 600 and 100.
    balance -= c.bet;
    EXPECT_EQ(Balance("红包"), balance);
    EXPECT_EQ(GameManager::Instance().CurBetMoney, c.bet * 4);  // the pot of four players
  }
  std::optional<bool> refused;
  Sdk().Transform("LuckyExchange", 500, true, [&](bool ret, const QZNormalTransformResultData&) { refused = ret; });
  RunFor(0.2);
  EXPECT_EQ(refused, std::optional<bool>(false));  // 100 left: the stake is not charged
  EXPECT_EQ(Balance("红包"), 100.0);
}

}  // namespace
