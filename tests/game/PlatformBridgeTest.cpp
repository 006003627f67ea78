/*
 * Checks which way a platform call goes, to the fake host or to the local platform, and how its
 * reply gets back to the caller. Each call carries a generated callback name; HostAnswers copies
 * it into the reply, and the component uses it to find the waiting callback. Local answers and
 * time-outs come as simulated time passes, so the tests move it with RunFor. The advert tests ask
 * the component directly and share the stored time of the last full-screen video.
 */
#include <gtest/gtest.h>

#include <optional>

#include "PlatformBridgeTest.h"
#include "game/platform/GPInstallReferrerManager.h"
#include "game/platform/QZJsonCallData.h"
#include "engine/time/Time.h"
#include "game/platform/TvManger.h"
#include "runtime/platform/QZAdData.h"
#include "runtime/store/QZDictionaryData.h"

namespace {

using namespace QZ::Main;
using Testing::PlatformBridgeTest;

TvManger& Tv() { return TvManger::Instance(); }

TEST_F(PlatformBridgeTest, EachCallTakesItsRoute) {
  struct Case {
    const char* name;
    bool editor;
    bool gotoLocal;
    // True for one row: a call leaves for the host when the build is not the editor and the local
    // account is not asked for.
    bool toHost;
  } const cases[] = {
      {"editor, platform account", true, false, false},
      {"editor, local account", true, true, false},
      {"phone, local account", false, true, false},
      {"phone, platform account", false, false, true},
  };
  UseStrategy(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Application::SetEditor(c.editor);
    // Each row counts its own calls, so those of the row before must go.
    host->calls.clear();
    // Empty means no reply yet, which a plain bool could not tell from a reply of false.
    std::optional<bool> answer;
    Tv().Logout(c.gotoLocal, [&](bool ret, const QZResultsData&) { answer = ret; });
    EXPECT_EQ(host->calls.size(), c.toHost ? 1u : 0u);
    EXPECT_FALSE(answer.has_value());
    if (c.toHost) {
      EXPECT_EQ(host->calls[0].key, "Tarvolink_customMethod");
      HostAnswers("logout", {{"ret", true}});
    } else {
      RunFor(0.05);
      EXPECT_FALSE(answer.has_value());  // the local platform answers 0.1 s later
      // 0.05 s and 0.1 s make 0.15 s, past the local delay.
      RunFor(0.1);
    }
    EXPECT_EQ(answer, std::optional<bool>(true));
  }

  Engine::Application::SetEditor(true);  // the install referrer always asks the host
  host->calls.clear();
  GPInstallReferrerManager::Instance().InstallReferrer();
  ASSERT_EQ(host->Trace(), std::vector<std::string>{"GooglePlayInstallReferrer_customMethod installReferrer"});
  // A reply of false still completes the initialisation, as the next check shows.
  HostAnswers("installReferrer", {{"ret", false}});
  EXPECT_TRUE(GPInstallReferrerManager::Instance().GetIsInit());
  // The fallback is true, so reading false proves that the reply stored a value.
  EXPECT_FALSE(settings->GetBool("AF_STATUS", true));
}

TEST_F(PlatformBridgeTest, LocalCallsWaitWhileTimeStands) {
  UseStrategy(1);
  // With time standing still the local delay cannot run out; the call has to stay pending and be
  // answered once the scale is back at 1.
  Engine::Time::SetTimeScale(0.0f);
  bool answered = false;
  Tv().Logout(true, [&](bool, const QZResultsData&) { answered = true; });
  RunFor(1.0);
  EXPECT_FALSE(answered);
  Engine::Time::SetTimeScale(1.0f);
  RunFor(0.2);
  EXPECT_TRUE(answered);
}

TEST_F(PlatformBridgeTest, EveryCallIsAnsweredOnceEvenWithoutAReply) {
  PhoneBuild();
  struct Case {
    const char* name;
    // Tells the loop whether a late host reply can be tried for this row.
    bool gotoLocal;
    // Gives calls with different arguments one shape, so the loop can pass the same reply handler
    // to each.
    std::function<void(TvManger::Reply<QZResultsData>)> send;
  } const cases[] = {
      {"the host never answers", false, [](auto reply) { Tv().VelhanInit(false, reply); }},
      {"the local platform does not know the call", true, [](auto reply) { Tv().TarvolinkInit(true, reply, false); }},
      {"the local platform has no strategy id", true, [](auto reply) { Tv().PiggyBankWithdraw(1, true, reply); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int answers = 0;
    QZResultsData last;
    c.send([&](bool ret, const QZResultsData& record) {
      ++answers;
      EXPECT_FALSE(ret);
      last = record;
    });
    // Stops one second short of the limit; the next run of two seconds ends one second beyond it.
    // Steps of 0.25 s keep the long wait to few frames.
    RunFor(PlatformComponent::kReplyTimeOut - 1.0, 0.25);
    EXPECT_EQ(answers, 0);
    RunFor(2.0, 0.25);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(last.code, PlatformComponent::kTimeOutCode);
    if (!c.gotoLocal) {
      HostAnswers("velhanInit", {{"ret", true}});  // too late: dropped
      EXPECT_EQ(answers, 1);
    }
  }
  // A call that timed out must not leave its callback waiting in the local platform.
  EXPECT_TRUE(Local().mCallBacks.empty());
}

TEST_F(PlatformBridgeTest, RepliesDecodeByNameAndFailuresStillReachTheCaller) {
  PhoneBuild();
  std::optional<QZStrategyConfigData> config;
  Tv().GetStrategyConfig(false, [&](bool, const QZStrategyConfigData& record) { config = record; });
  // Three cases in one reply: a key the record does not know is skipped, a null list stays without
  // a value, and a list that is absent altogether ends up the same way.
  HostAnswers("getStrategyConfig", {{"ret", true}, {"getId", 7}, {"unknownKey", {1, 2}}, {"getMissionTaskList", nullptr}});
  ASSERT_TRUE(config.has_value());
  EXPECT_EQ(config->getId, 7);
  EXPECT_FALSE(config->getMissionTaskList.has_value());  // null, not empty
  EXPECT_FALSE(config->getWithdrawTaskList.has_value());

  std::optional<bool> done;
  QZNormalMissionResultData mission;
  Tv().DoMission("FirstGame", 0, false, [&](bool ret, const QZNormalMissionResultData& record) {
    done = ret;
    mission = record;
  });
  // A failed reply still hands over its record, so the caller can read the code.
  HostAnswers("doMission", {{"ret", false}, {"code", 5407}});
  EXPECT_EQ(done, std::optional<bool>(false));
  EXPECT_EQ(mission.code, 5407);
  // The number after the underscore changes from call to call, so the prefix alone is matched.
  EXPECT_TRUE(logs->Contains("call: doMission_"));

  std::optional<bool> unreadable;
  Tv().Logout(false, [&](bool ret, const QZResultsData&) { unreadable = ret; });
  HostAnswers("logout", {{"ret", "yes"}});  // "ret" must be a boolean
  EXPECT_EQ(unreadable, std::optional<bool>(false));
}

TEST_F(PlatformBridgeTest, CallsCarryTheirKeysInOrder) {
  PhoneBuild();
  // No source and an empty source differ: the first leaves the key out, the second sends it as "".
  // For eventValue below, an empty string leaves the key out.
  Tv().RegisterVisitor(std::nullopt, false, nullptr);
  Tv().RegisterVisitor(std::string(), false, nullptr);
  Tv().ReportAppEvent("e", std::string(), false);
  Tv().ReportAppEvent("e", std::string("5"), false);
  Tv().QueryProgress({"b", "a", "c"}, false, nullptr);
  Tv().WithdrawNew("m", "r", "c", "p", false, nullptr);
  ASSERT_EQ(host->calls.size(), 6u);
  EXPECT_FALSE(host->calls[0].json.contains("source"));
  EXPECT_EQ(host->calls[1].json["source"], "");
  EXPECT_EQ(host->calls[0].json["initialCoin"], 0);
  EXPECT_FALSE(host->calls[2].json.contains("eventValue"));
  EXPECT_EQ(host->calls[3].json["eventValue"], "5");
  EXPECT_EQ(host->calls[4].json["missionList"], QZ::Record::Json({"b", "a", "c"}));
  std::vector<std::string> keys;
  // Works because the JSON object keeps its keys in insertion order; a sorted one would put cardId
  // before executeName.
  for (const auto& [key, value] : host->calls[5].json.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"callBackName", "executeName", "missionId", "realName", "cardId", "phoneNumber"}));
}

TEST_F(PlatformBridgeTest, PersonalDataStaysOutOfTheLog) {
  const std::string secrets[] = {"Budi Santoso", "3171234567890001", "081234567890", "budi@bank.example"};
  UseStrategy(1);
  // The editor pass answers locally and the phone pass goes to the host, so both routes get a
  // chance to log the values.
  for (bool editor : {true, false}) {
    Engine::Application::SetEditor(editor);
    Tv().WithdrawNew("FirstWithdraw", secrets[0], secrets[1], secrets[2], false, nullptr);
    Tv().GlobalWithdraw("FirstWithdraw", secrets[3], "DANA", secrets[0], false, nullptr);
    Tv().RegisterVisitor(std::nullopt, false, nullptr);
    RunFor(0.2);
  }
  // Answers the call of the phone pass, the one that reached the host. Values arriving in a reply
  // must stay out of the log just like those sent.
  HostAnswers("registerVisitor", {{"ret", true}, {"getId", "user-778899"}, {"getName", secrets[0]}});
  for (const auto& entry : logs->entries()) {
    for (const std::string& secret : secrets) EXPECT_EQ(entry.condition.find(secret), std::string::npos) << entry.condition;
    EXPECT_EQ(entry.condition.find("user-778899"), std::string::npos) << entry.condition;
  }
}

TEST_F(PlatformBridgeTest, CallNamesStayUniqueWithinOneClockTick) {
  const auto first = QZJsonCallData::Creat("doMission")["callBackName"].get<std::string>();
  const auto second = QZJsonCallData::Creat("doMission")["callBackName"].get<std::string>();
  EXPECT_NE(first, second);
  EXPECT_EQ(first.rfind("doMission_", 0), 0u);
  // "doMission_" is ten characters long, so substr(10) leaves the number. Two calls in the same
  // tick may not share it: if the first is 500, the second must be 501.
  EXPECT_EQ(std::stoll(second.substr(10)), std::stoll(first.substr(10)) + 1);
}

// Collects what each advert request is answered with. A refusal arrives inside ShowAd itself,
// while an accepted advert reports later through Result.
class AdvertGuard : public PlatformBridgeTest {
 protected:
  // The status the request was answered with at once (a refusal), if any.
  std::optional<QZ::CallBackStatus> Show(QZ::AdsType type, const std::string& placeId) {
    // Earlier results stay in the list, so growth during the call is the sign of an immediate
    // answer.
    const size_t before = answers.size();
    platform->ShowAd(type, placeId, [this, placeId](const QZ::QZModelBase* model) {
      // The cast is unchecked and relies on the component passing a QZAdData to advert callbacks.
      answers.emplace_back(placeId, static_cast<const QZ::QZAdData*>(model)->mStatus);
    });
    if (answers.size() == before) return std::nullopt;
    return answers.back().second;
  }
  void Result(int status, const std::string& placeId) {
    // The place id goes into the text unescaped, so use ids without quotes or backslashes.
    platform->OnVideoAdReward(R"({"mType":4,"mStatus":)" + std::to_string(status) + R"(,"mPlaceId":")" + placeId + "\"}");
  }
  // Place id and status in order of arrival, refusals and later results together.
  std::vector<std::pair<std::string, QZ::CallBackStatus>> answers;
  static int64_t Stored() { return QZ::QZDictionaryData::Instance().GetLong("ShowInterstitial", 0); }
};

TEST_F(AdvertGuard, FullScreenVideosAreAMinuteApart) {
  EXPECT_FALSE(Show(QZ::AdsType::AT_FullScreenVideo, "f1").has_value());  // the first one ever is shown
  const int64_t shownAt = Stored();
  // An exact match needs the test clock to stand still between the two reads.
  EXPECT_EQ(shownAt, QZ::QZTimeUtils::CurrentTimeMillis());
  // Ends f1, so that the next request is judged by the time rule and not refused because an advert
  // is playing.
  Result(1, "f1");

  struct Case {
    int64_t after;
    bool shown;
  } const cases[] = {{60'000, false}, {60'001, true}};
  // Exactly 60,000 ms is still too early; 60,001 is enough. The refused row has to come first,
  // because the shown one leaves its advert playing.
  for (const Case& c : cases) {
    // Moves the stored time back instead of running the clock forward for a minute.
    QZ::QZDictionaryData::Instance().SetValue("ShowInterstitial", QZ::QZTimeUtils::CurrentTimeMillis() - c.after);
    const auto refused = Show(QZ::AdsType::AT_FullScreenVideo, "f2");
    EXPECT_EQ(!refused.has_value(), c.shown) << c.after;
    if (!c.shown) {
      EXPECT_EQ(refused, QZ::CallBackStatus::CALL_FALIED);
    }
  }
  EXPECT_TRUE(logs->Contains("Time is not up"));
  EXPECT_EQ(Stored(), QZ::QZTimeUtils::CurrentTimeMillis());  // moved by the one shown
}

TEST_F(AdvertGuard, OneAdvertAtATimeUntilItsFinalResult) {
  EXPECT_FALSE(Show(QZ::AdsType::AT_RewardVideo, "r1").has_value());
  const int64_t stored = Stored();
  EXPECT_EQ(Show(QZ::AdsType::AT_FullScreenVideo, "f1"), QZ::CallBackStatus::CALL_FALIED);
  EXPECT_TRUE(logs->Contains("Ad is playing!"));
  // A refused full-screen video must not restart the minute.
  EXPECT_EQ(Stored(), stored);
  EXPECT_EQ(platform->TestPlaceId(), "r1");

  platform->ShowAd(QZ::AdsType::AT_Banner_Top, "b", nullptr);  // refused too, without a callback
  // Neither status is final, so the advert goes on blocking others.
  for (int status : {8, 9}) Result(status, "r1");
  EXPECT_TRUE(platform->IsShowingAd());
  EXPECT_EQ(Show(QZ::AdsType::AT_Interstitial, "i"), QZ::CallBackStatus::CALL_FALIED);
  // Drops the refusals and interim results, so the count below covers the two closing results
  // alone; the second of them must go unanswered.
  answers.clear();
  Result(3, "r1");  // closed: the final result
  Result(3, "r1");
  EXPECT_FALSE(platform->IsShowingAd());
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].first, "r1");
  // Every refused request stopped before the host.
  EXPECT_EQ(host->adverts, std::vector<std::string>{"r1"});
}

}  // namespace
