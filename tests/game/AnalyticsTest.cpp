/*
 * Checks which calls the analytics, attribution and daily-statistics managers send, and which
 * values they store. A test calls a manager, searches the fixture's log for the matching entry,
 * cuts out its JSON and compares the fields. The managers are reached through Instance(), so a
 * value set in one step, such as UserId, still applies to later steps of the same test. Several
 * tests also depend on order: they call first, expect no log entry, then start the service and
 * call again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ManagerTest.h"
#include "framework/setting/SettingComponent.h"
#include "game/economy/AssetManager.h"
#include "game/match/PlayerManager.h"
#include "game/platform/GPInstallReferrerManager.h"
#include "game/platform/QZAppsflyerManager.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/platform/StatManager.h"

namespace {

using namespace QZ::Main;

// Analytics without a platform component: every call it sends is written
// to the developer log, from which these tests read it back.
class AnalyticsTest : public Testing::ManagerTest {
 protected:
  static QZTalkingDataManager& Analytics() { return QZTalkingDataManager::Instance(); }

  // The JSON of the last logged call that contains `marker`.
  std::optional<QZ::Record::Json> LastCall(const std::string& marker) const {
    const auto& entries = logs->entries();
    // Searching from the newest entry backwards lets a test repeat a call and still read the
    // result of its latest send.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
      if (it->condition.find(marker) == std::string::npos) continue;
      // The cut runs from the first '{' to the last '}', so nested objects such as eventData stay
      // whole. The marker must select entries that contain JSON: without a '{', substr throws
      // std::out_of_range.
      const size_t open = it->condition.find('{');
      const size_t close = it->condition.rfind('}');
      return QZ::Record::Json::parse(it->condition.substr(open, close - open + 1));
    }
    return std::nullopt;
  }

  // Every analytics event name sent so far, in order.
  std::vector<std::string> EventsSent() const {
    std::vector<std::string> names;
    for (const auto& entry : logs->entries()) {
      if (entry.condition.find("Platform transit TalkingData_customMethod") == std::string::npos) continue;
      const size_t open = entry.condition.find('{');
      const auto json = QZ::Record::Json::parse(entry.condition.substr(open, entry.condition.rfind('}') - open + 1));
      // Mission and item calls go through the same platform method but carry no eventId, so they
      // are skipped here.
      if (json.contains("eventId")) names.push_back(json["eventId"].get<std::string>());
    }
    return names;
  }
};

TEST_F(AnalyticsTest, EventsCarryTheirAcceptedParametersAndTheCounterCopyTheRedPacketTotal) {
  Analytics().OnEvent("Main_Quick", true);
  EXPECT_FALSE(LastCall("Platform transit").has_value()) << "dropped before the SDK is initialised";

  StartAnalytics();
  AssetManager::Instance().LocalHongBaoAllNum = 1234.5;
  // The second argument decides whether the user id is attached. It is true here while UserId is
  // still empty, so the expected data has no userId key.
  Analytics().OnEvent("Main_Quick", true,
                      {{"int", int32_t{3}},
                       {"text", std::string("a")},
                       {"double", 2.5},
                       {"float", 0.5f},
                       {"long", int64_t{9}},
                       {"flag", true},
                       {"none", std::any()}});
  const auto sent = LastCall("Platform transit TalkingData_customMethod");
  ASSERT_TRUE(sent.has_value());
  EXPECT_EQ((*sent)["executeName"], "onEvent");
  EXPECT_EQ((*sent)["eventId"], "Main_Quick");
  // Comparing the dumped text also checks key order: int, text, double, float is the order of the
  // arguments, not alphabetical. The int64_t, bool and empty std::any values must leave no key
  // behind.
  EXPECT_EQ((*sent)["eventData"].dump(), R"({"int":3,"text":"a","double":2.5,"float":0.5})")
      << "an empty user id is left out; other kinds are dropped";
  // The counter copy is a separate log entry. Its HongBaoAmount comes from the asset manager's
  // total, not from the parameters passed to OnEvent.
  const auto counted = LastCall("Platform event count Main_Quick");
  ASSERT_TRUE(counted.has_value());
  EXPECT_EQ((*counted)["HongBaoAmount"], 1234.5);

  Analytics().UserId = "u-1";
  Analytics().OnEvent("Main_Quick", true);
  EXPECT_TRUE((*LastCall("Platform transit TalkingData_customMethod"))["eventData"].contains("userId"));
  // The id is still "u-1", so its absence now can only come from the false argument.
  Analytics().OnEvent("Main_Quick", false);
  EXPECT_FALSE((*LastCall("Platform transit TalkingData_customMethod"))["eventData"].contains("userId"));
}

TEST_F(AnalyticsTest, MissionAndItemCallsCarryTheirFieldsOnceTheSdkIsInitialised) {
  struct Case {
    // Holding the call as a function lets the same table run twice: once before the start, when
    // nothing may be logged, and once after it.
    std::function<void()> send;
    const char* call;
    const char* fields;
  };
  QZTalkingDataManager& analytics = Analytics();
  const std::vector<Case> cases = {
      {[&] { analytics.OnBegin("Quick"); }, "onBegin", R"({"missionId":"Quick"})"},
      {[&] { analytics.OnCompleted("Quick"); }, "onCompleted", R"({"missionId":"Quick"})"},
      {[&] { analytics.OnFailed("Quick", "quit"); }, "onFailed", R"({"missionId":"Quick","cause":"quit"})"},
      {[&] { analytics.OnReward(2.5, "PassStage"); }, "onReward", R"({"currencyAmount":2.5,"reason":"PassStage"})"},
      {[&] { analytics.OnPurchase("Shield", 2, 0.5); }, "onPurchase",
       R"({"item":"Shield","itemNumber":2,"priceInVirtualCurrency":0.5})"},
      {[&] { analytics.OnUse("Shield", 1); }, "onUse", R"({"item":"Shield","itemNumber":1})"},
  };
  for (const Case& c : cases) c.send();
  EXPECT_FALSE(LastCall("Platform transit").has_value()) << "dropped before the SDK is initialised";

  StartAnalytics();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    c.send();
    auto sent = LastCall("Platform transit TalkingData_customMethod");
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ((*sent)["executeName"], c.call);
    // rfind with start position 0 can match only at the beginning, so this is a prefix test:
    // "onBegin_" must lead, and whatever follows it is left open.
    EXPECT_EQ((*sent)["callBackName"].get<std::string>().rfind(std::string(c.call) + "_", 0), 0u);
    // With the two routing fields removed, the rest must equal the expected fields exactly, so a
    // surplus field fails as well.
    sent->erase("executeName");
    sent->erase("callBackName");
    EXPECT_EQ(sent->dump(), QZ::Record::Json::parse(c.fields).dump());
  }
}

// No login id is set here, so neither call may log an entry. The marker starts with "Platform
// call", not the "Platform transit" used by the other tests.
TEST_F(AnalyticsTest, ProfileNeedsALoginIdButNotTheSdk) {
  Analytics().UpdateProfile(false, 3, "s");
  Analytics().UpdateLevel(3);
  EXPECT_FALSE(LastCall("Platform call TalkingData_customMethod").has_value());
}

TEST_F(AnalyticsTest, DailyMilestonesOfAdvertsGamesAndSpins) {
  StartAnalytics();
  StatManager& stats = StatManager::Instance();
  // The 101st advert passes the last milestone: names are expected at 10, 20 and so on up to 100,
  // and none for 101.
  for (int i = 0; i < 101; ++i) stats.AddJiliCount();
  // Game names count from 00 to 10, so twelve calls give eleven events. The wheel names start at
  // 01 instead.
  for (int i = 0; i < 12; ++i) stats.AddGameBeingCount();
  stats.AddLuckyWheelCount();
  stats.AddLuckyWheelCount();
  std::vector<std::string> expected;
  for (int n = 10; n <= 100; n += 10) expected.push_back("JiliDay_" + std::to_string(n));
  for (int n = 0; n <= 10; ++n) expected.push_back(n < 10 ? "GameBeingDay_0" + std::to_string(n) : "GameBeingDay_10");
  expected.push_back("LuckyWheel_Day01");
  expected.push_back("LuckyWheel_Day02");
  // The whole list is compared, so an extra event, a missing one or a changed order fails,
  // including any event sent by the start itself.
  EXPECT_EQ(EventsSent(), expected);

  // Reading the record back shows that counts between milestones are stored too: 101 is not a
  // milestone.
  const auto stored = PlayerManager::GetCustomData<StatData>("StatKey");
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->JiliCount, 101);
  // False means the day has not changed and the counters stay. True resets them, and the zero must
  // reach the stored record too.
  stats.NewDayInit(false);
  EXPECT_EQ(stats.UserData.GameBeingCount, 12);
  stats.NewDayInit(true);
  EXPECT_EQ(PlayerManager::GetCustomData<StatData>("StatKey")->JiliCount, 0);
}

TEST_F(AnalyticsTest, OrganicFlagIsWrittenOnceAndOnlyEverTurnsFalse) {
  enum Source { Referrer, Attribution };
  struct Step {
    Source source;
    bool organic;
    // The flag expected in the settings after this step, which may differ from the value just
    // passed in.
    bool stored;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  } const cases[] = {
      {"referrer turns a true to false", {{Referrer, true, true}, {Referrer, false, false}}},
      {"a false stays", {{Referrer, false, false}, {Referrer, true, false}}},
      {"attribution writes only the first", {{Attribution, true, true}, {Attribution, false, true}}},
      {"referrer after attribution", {{Attribution, true, true}, {Referrer, false, false}}},
  };
  for (const Case& c : cases) {
    // Each case needs an unset flag, because both sources behave differently once a value is
    // stored.
    settings->RemoveSetting("AF_STATUS");
    EXPECT_FALSE(GPInstallReferrerManager::Instance().GetIsInit()) << c.name;
    for (const Step& step : c.steps) {
      if (step.source == Referrer) GPInstallReferrerManager::Instance().SetOrganicStatus(step.organic);
      else QZAppsflyerManager::Instance().SetOrganicStatus(step.organic);
      // The default is the opposite of the expected value, so a missing setting fails instead of
      // passing by chance.
      EXPECT_EQ(settings->GetBool("AF_STATUS", !step.stored), step.stored) << c.name;
    }
    EXPECT_TRUE(GPInstallReferrerManager::Instance().GetIsInit()) << c.name << ": a stored flag passes the wait";
  }
}

TEST_F(AnalyticsTest, AttributionEventsWaitForTheirStart) {
  QZAppsflyerManager::Instance().OnEvent("Main_Quick", {{"n", int32_t{1}}});
  EXPECT_FALSE(LastCall("Platform transit Appsflyer_customMethod").has_value());
  // Setting the flag directly stands for the finished start; the same kind of call that was
  // dropped above must now be logged.
  QZAppsflyerManager::Instance().IsInit = true;
  QZAppsflyerManager::Instance().OnEvent("Main_Quick", {{"n", int32_t{1}}, {"flag", true}});
  const auto sent = LastCall("Platform transit Appsflyer_customMethod");
  ASSERT_TRUE(sent.has_value());
  EXPECT_EQ((*sent)["eventName"], "Main_Quick");
  // The bool parameter is dropped here too, as in the other analytics events.
  EXPECT_EQ((*sent)["eventValues"].dump(), R"({"n":1})");
}

}  // namespace
