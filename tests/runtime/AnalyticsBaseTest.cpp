/*
 * Follows analytics events from the facade's short calls to the host behind the platform
 * component. Each short call ends in the SendEvent form that takes a parameter map, and the host
 * receives a name and the parameters as JSON text. One test compares the text that arrives, the
 * other overrides the map form to show that the short calls pass through it. The fixture must
 * register the platform component and plug in the host before an event is sent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/base/FrameworkEntry.h"
#include "runtime/RuntimeTest.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/platform/AnalyticsBase.h"
#include "runtime/platform/PlatformComponentBase.h"

namespace {

// A host that writes down the events reaching the platform's event counter.
class EventHost : public QZ::PlatformInterface {
 public:
  // The space is added even when the parameter text is empty, which is why "Event7 " is expected
  // with a trailing space.
  void OnEventCount(const std::string& name, const std::string& json) override { events.push_back(name + " " + json); }
  std::vector<std::string> events;
};

// A facade that sees every map the others build.
class RecordingAnalytics : public QZ::AnalyticsBase {
 public:
  using AnalyticsBase::SendEvent;
  // Overriding one overload hides the others in this class; the using-declaration above keeps the
  // short forms callable on it.
  void SendEvent(const std::string& eventName, const ParamMap* param) override {
    // A null map leaves only the name, which tells "no map" apart from an empty one, recorded as
    // 0.
    seen.push_back(eventName + (param != nullptr ? " " + std::to_string(param->size()) : ""));
    AnalyticsBase::SendEvent(eventName, param);
  }
  std::vector<std::string> seen;
};

class AnalyticsBaseTest : public Testing::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    platform = Framework::FrameworkEntry::AddComponent<QZ::PlatformComponentBase>();
    QZ::GameEntryBase::SetPlatform(platform);
    auto plugged = std::make_unique<EventHost>();
    // Taken before the move, since the platform owns the host from then on. The pointer is good
    // only while the platform keeps that host.
    host = plugged.get();
    platform->SetPlatform(std::move(plugged));
  }

  QZ::PlatformComponentBase* platform = nullptr;
  EventHost* host = nullptr;
};

TEST_F(AnalyticsBaseTest, EventsReachTheHostAsNameAndParameterText) {
  auto analytics = QZ::AnalyticsBase::Create();
  analytics->SendEvent(7);
  analytics->SendEvent(12, "k", "v");
  analytics->LevelStart("Stage3");
  analytics->LevelEnd("Stage3");
  analytics->LevelEnd("Stage4", 95, false);
  analytics->LevelEnd("Stage5", 0, false);
  analytics->DimensionName("open", "shop");
  analytics->DimensionTime("open", "12:00");
  // A numeric id becomes "Event" plus the number. LevelEnd without further arguments reports
  // success. A failed level leaves out the success key instead of sending "False", and a time of 0
  // leaves out the time key, so Stage5 carries only its name.
  EXPECT_EQ(host->events, (std::vector<std::string>{
                              "Event7 ",
                              R"(Event12 {"k":"v"})",
                              R"(level_start {"level_name":"Stage3"})",
                              R"(level_end {"level_name":"Stage3","success_bool":"True"})",
                              R"(level_end {"level_name":"Stage4","qz_time_long":"95"})",
                              R"(level_end {"level_name":"Stage5"})",
                              R"(open {"qz_name":"shop"})",
                              R"(open {"qz_time":"12:00"})",
                          }));
  EXPECT_TRUE(platform->ParamDic().empty()) << "maps come back from the pool empty";
  EXPECT_TRUE(analytics->ParamDict.empty());
}

TEST_F(AnalyticsBaseTest, OverridingTheMapFormRedirectsEveryEvent) {
  RecordingAnalytics analytics;
  analytics.SendEvent(3);
  analytics.SendEvent("named", "a", "b");
  analytics.LevelEnd("L", 5, true);
  // Event3 passes no map, while the level end carries name, success and time, hence 3.
  EXPECT_EQ(analytics.seen, (std::vector<std::string>{"Event3", "named 1", "level_end 3"}));
  EXPECT_EQ(host->events.size(), 3u);

  // Without a platform the event ends in a single logged warning, not in an error.
  QZ::GameEntryBase::SetPlatform(nullptr);
  analytics.LevelStart("L");
  EXPECT_EQ(logs->Count(Engine::LogType::Warning, "no platform component"), 1);
}

}  // namespace
