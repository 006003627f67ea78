/*
 * Tests the platform component, which passes game requests to a host and routes the host's JSON
 * answers back to the waiting callbacks. A test that plugs in RecordingHost sees what reaches the
 * host, and plays the host's part by calling the return methods with JSON text. With no host
 * plugged in, the component answers requests by itself. Adverts, logins, payments and custom calls
 * share one rule: the answer that ends a request uses up its callback, so repeating the message
 * does nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/SystemInfo.h"
#include "framework/base/FrameworkEntry.h"
#include "runtime/RuntimeTest.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/platform/NetLoginData.h"
#include "runtime/platform/PlatformComponentBase.h"
#include "runtime/platform/QZAdData.h"
#include "runtime/platform/QZPayData.h"

namespace {

using QZ::AdsType;
using QZ::CallBackStatus;
using QZ::PlatformComponentBase;

// A host that records what reaches it and answers custom string calls.
class RecordingHost : public QZ::PlatformInterface {
 public:
  void InitSdk(int type) override { calls.push_back("InitSdk " + std::to_string(type)); }
  void ShowAd(AdsType, const std::string& placeId, int, int) override { calls.push_back("ShowAd " + placeId); }
  void Login(int) override { calls.push_back("Login"); }
  void ToPay(int id, QZ::QZPayType) override { calls.push_back("ToPay " + std::to_string(id)); }
  void OnEventCount(const std::string& name, const std::string& json) override {
    calls.push_back("Event " + name + " " + json);
  }
  void CustomMethod(const std::string& name, const std::string& param) override {
    calls.push_back("Custom " + name + " " + param);
  }
  std::string CustomMethodByString(const std::string&, const std::string&) override { return reply; }

  std::vector<std::string> calls;
  std::string reply;
};

class PlatformComponentTest : public Testing::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    platform = Framework::FrameworkEntry::AddComponent<PlatformComponentBase>();
    QZ::GameEntryBase::SetPlatform(platform);
  }

  // Hands a new host to the component, which then owns it. Moving the unique_ptr does not move the
  // object, so the reference stays usable for as long as the component keeps that host.
  RecordingHost& PlugHost() {
    auto host = std::make_unique<RecordingHost>();
    RecordingHost& ref = *host;
    platform->SetPlatform(std::move(host));
    return ref;
  }

  // Builds the advert message a host would send, with enums as plain numbers: type 4 is
  // AT_RewardVideo, status 1 is success and status 2 failure.
  static std::string AdText(int type, int status, const std::string& placeId) {
    return R"({"mType":)" + std::to_string(type) + R"(,"mStatus":)" + std::to_string(status) +
           R"(,"mPlaceId":")" + placeId + R"("})";
  }

  PlatformComponentBase* platform = nullptr;
};

TEST_F(PlatformComponentTest, AdvertCallbackIsReplacedSkipsShowAndClickNoticesAndRunsOnce) {
  PlugHost();
  std::vector<std::string> seen;
  platform->ShowAd(AdsType::AT_RewardVideo, "p1", [&](const QZ::QZModelBase*) { seen.push_back("first"); });
  platform->ShowAd(AdsType::AT_RewardVideo, "p1", [&](const QZ::QZModelBase* m) {
    seen.push_back("second " + std::to_string(static_cast<int>(static_cast<const QZ::QZAdData*>(m)->mStatus)));
  });
  EXPECT_TRUE(platform->IsShowingAd());
  // Statuses 8 and 9 are interim notices: the callback stays registered and the advert still
  // counts as showing.
  platform->OnVideoAdReward(AdText(4, 8, "p1"));
  platform->OnVideoAdReward(AdText(4, 9, "p1"));
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(platform->IsShowingAd());
  // Status 2 ends the request and uses up the callback, so the success that follows finds none.
  platform->OnVideoAdReward(AdText(4, 2, "p1"));
  platform->OnVideoAdReward(AdText(4, 1, "p1"));
  EXPECT_EQ(seen, (std::vector<std::string>{"second 2"}));
  EXPECT_FALSE(platform->IsShowingAd());
}

TEST_F(PlatformComponentTest, LoginKeepsTheFirstCallbackAndReportsTheOutcomeTheHostGave) {
  struct Case {
    std::string message;
    bool hasRecord;
    CallBackStatus state;
  };
  // Without mState the outcome follows openid: filled in means success, empty means failure. An
  // mState of 2 means failure even with an openid. Unreadable text gives the callback a null
  // record, and the CALL_NONE in those rows is not compared.
  const std::vector<Case> cases{
      {R"({"openid":"u1","name":"A"})", true, CallBackStatus::CALL_SUCCESS},
      {R"({"mState":1,"openid":"u1"})", true, CallBackStatus::CALL_SUCCESS},
      {R"({"mState":2,"openid":"u1"})", true, CallBackStatus::CALL_FALIED},
      {R"({"openid":""})", true, CallBackStatus::CALL_FALIED},
      {"", false, CallBackStatus::CALL_NONE},
      {"not json", false, CallBackStatus::CALL_NONE},
  };
  RecordingHost& host = PlugHost();
  for (const Case& c : cases) {
    std::vector<std::string> order;
    std::optional<CallBackStatus> state;
    // Kept apart from state, which stays empty for a null record although the callback did run.
    bool called = false;
    platform->Login(
        [&](const QZ::QZModelBase* m) {
          called = true;
          order.push_back("first");
          if (m) state = static_cast<const QZ::NetLoginData*>(m)->mState;
        },
        0);
    // A second login while one is pending still reaches the host, but its callback is not kept;
    // hence two host calls per case, 12 in all.
    platform->Login([&](const QZ::QZModelBase*) { order.push_back("second"); }, 0);
    platform->LoginData(c.message);
    platform->LoginData(c.message);
    EXPECT_TRUE(called) << c.message;
    EXPECT_EQ(order, (std::vector<std::string>{"first"})) << c.message;
    EXPECT_EQ(state.has_value(), c.hasRecord) << c.message;
    if (state) {
      EXPECT_EQ(*state, c.state) << c.message;
    }
  }
  EXPECT_EQ(host.calls.size(), 2 * cases.size());
}

TEST_F(PlatformComponentTest, PaymentAnswersOnlyAPendingPayment) {
  PlugHost();
  int calls = 0;
  // No payment is pending yet, so this answer is dropped and not saved up for the request below.
  platform->PaymentReturnData(R"({"mPayId":3,"mStatus":1})");
  platform->ToPay(3, [&](const QZ::QZModelBase* m) {
    ++calls;
    EXPECT_EQ(static_cast<const QZ::QZPayData*>(m)->mPayId, 3);
  });
  platform->PaymentReturnData(R"({"mPayId":3,"mStatus":1})");
  platform->PaymentReturnData(R"({"mPayId":3,"mStatus":1})");
  EXPECT_EQ(calls, 1);
}

TEST_F(PlatformComponentTest, CustomCallbackRunsOnceWithTheWholeMessageAndMayRegisterAgain) {
  PlugHost();
  std::vector<std::string> seen;
  const std::string message = R"({"callBackName":"cb","v":1})";
  platform->CustomMethodByCallBack("Evt", "{}", "cb", [&](const std::string& text) {
    seen.push_back(text);
    // Registering again under the name being called must work, so the old entry has to go before
    // its callback runs; removing it afterwards would delete the new one.
    platform->AddCustomCallBack("cb", [&](const std::string&) { seen.push_back("again"); });
  });
  platform->DoCustomCallBack(message);
  platform->PlatformCallBack(message);
  platform->DoCustomCallBack(message);
  EXPECT_EQ(seen, (std::vector<std::string>{message, "again"}));
  platform->DoCustomCallBack("[1,2]");
  platform->DoCustomCallBack(R"({"other":1})");
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "callBackName"), 2);
}

TEST_F(PlatformComponentTest, ParameterMapsArePooledUpToTwentyAndComeBackEmpty) {
  // Five maps more than the pool keeps, each with an entry, so a used map handed out uncleared
  // would show below.
  for (int i = 0; i < 25; ++i) platform->RecycleDic({{"k", std::to_string(i)}});
  for (int i = 0; i < 20; ++i) {
    const PlatformComponentBase::ParamMap map = platform->ParamDic();
    EXPECT_TRUE(map.empty());
  }
  EXPECT_TRUE(platform->ParamDic().empty());
}

TEST_F(PlatformComponentTest, EventsScoresAndSdkStartReachTheHostAsTheyShould) {
  RecordingHost& host = PlugHost();
  // Parameters that are empty or left out reach the host as empty text, not as {}.
  platform->SendEvent("e1", {});
  platform->SendEvent("e2");
  platform->SendEvent("e3", {{"a", "1"}, {"b", "x"}});
  // 9000000000 does not fit in 32 bits, so the score needs a 64-bit type on its way to the text
  // the host gets.
  platform->SubmitScore(2, 9000000000, "board");
  platform->LeaderboardsData(1);
  platform->InitSdk(0);
  platform->InitSdk(0);
  EXPECT_EQ(host.calls, (std::vector<std::string>{
                            "Event e1 ", "Event e2 ", R"(Event e3 {"a":"1","b":"x"})",
                            R"(Custom SubmitScore {"score_long":"9000000000","type_int":"2"})",
                            R"(Custom LeaderboardScores {"type_int":"1"})", "InitSdk 0"}));
  EXPECT_TRUE(PlatformComponentBase::IsSdkInit());
}

TEST_F(PlatformComponentTest, JoinGroupReadsABooleanReplyAndIpadIsTheModelPrefix) {
  RecordingHost& host = PlugHost();
  // The reply is trimmed and compared with "true" regardless of case; an empty reply counts as
  // false.
  for (const auto& [reply, expected] : std::vector<std::pair<std::string, bool>>{
           {"True", true}, {"  true \n", true}, {"", false}, {"yes", false}, {"false", false}}) {
    host.reply = reply;
    EXPECT_EQ(platform->JoinQQGroup("k"), expected) << reply;
  }
  // The prefix match also ignores case and leading blanks, and "ip", shorter than the prefix, is
  // no match.
  for (const auto& [model, expected] : std::vector<std::pair<std::string, bool>>{
           {"iPad8,1", true}, {" IPAD", true}, {"iPhone12,1", false}, {"ip", false}, {"Pixel", false}}) {
    Engine::SystemInfo::SetDeviceModel(model);
    EXPECT_EQ(platform->IsIpad(), expected) << model;
  }
  Engine::SystemInfo::Reset();
}

TEST_F(PlatformComponentTest, SimulatedHostAnswersLoginAdvertPaymentAndSubscription) {
  // No host is plugged in, so the component simulates one. Channel name and login id come from
  // this config, which must be set before those calls.
  auto* config = Framework::FrameworkEntry::AddComponent<QZ::QZConfigComponent>();
  QZ::GameEntryBase::SetQZConfig(config);
  EXPECT_EQ(platform->GetChannel(), config->ChannelName);
  EXPECT_TRUE(platform->CheckAd(AdsType::AT_Banner_Top, "x"));
  EXPECT_FALSE(platform->IsIphoneX());

  std::string openId = "unset";
  platform->Login([&](const QZ::QZModelBase* m) { openId = static_cast<const QZ::NetLoginData*>(m)->openid; }, 0);
  EXPECT_EQ(openId, config->DeviceUniqueIdentifier());
  EXPECT_FALSE(openId.empty());

  bool paid = false;
  platform->ToPay(7, QZ::QZPayType::Sku, [&](const QZ::QZModelBase*) { paid = true; });
  EXPECT_TRUE(paid);

  std::optional<QZ::QZAdData> ad;
  // The simulated advert answers only once frames have run, while login and payment answered
  // within the call. The record is copied so that the later checks do not rely on the pointer.
  platform->ShowAd(AdsType::AT_Native, "native",
                   [&](const QZ::QZModelBase* m) { ad = *static_cast<const QZ::QZAdData*>(m); });
  EXPECT_FALSE(ad);
  RunFor(0.05);
  ASSERT_TRUE(ad);
  EXPECT_EQ(ad->mStatus, CallBackStatus::CALL_SUCCESS);
  EXPECT_EQ(ad->mType, AdsType::AT_Native);
  EXPECT_EQ(ad->adUnitId, "");
}

TEST(PlatformRecordsTest, LoginRecordWritesItsFieldsOnlyAndAdvertRecordReadsPartialText) {
  EXPECT_EQ(QZ::QZModelBase::Serialization(QZ::NetLoginData("o", "n")),
            R"({"mState":0,"openid":"o","name":"n","iconurl":""})");
  // ecpm is absent from the text and keeps its empty default.
  const auto ad = QZ::QZModelBase::Create<QZ::QZAdData>(R"({"mType":4,"mStatus":1,"mPlaceId":"p"})");
  EXPECT_EQ(ad.mType, AdsType::AT_RewardVideo);
  EXPECT_EQ(ad.mStatus, CallBackStatus::CALL_SUCCESS);
  EXPECT_EQ(ad.mPlaceId, "p");
  EXPECT_EQ(ad.ecpm, "");
}

}  // namespace
