/*
 * Drives the QZTarvolinkManager singleton against a fake host that records calls, checking both
 * what is sent and what comes back. Mission replies arrive through a callback once a test feeds
 * one in with HostAnswers, so the order is call, inspect the trace, answer. The advert readiness
 * query instead takes its result straight from the string the host returns.
 */
#include <gtest/gtest.h>

#include "game/platform/QZTarvolinkManager.h"
#include "PlatformBridgeTest.h"

namespace {

using QZ::Main::QZTarvolinkManager;

class LegacyBridge : public Testing::PlatformBridgeTest {
 protected:
  static QZTarvolinkManager& Legacy() { return QZTarvolinkManager::Instance(); }
};

// Inside the editor too, every call goes to the Android side, never to the
// local reward platform; the answer comes back with its raw text.
TEST_F(LegacyBridge, CallsReachTheHostInTheEditorAndRepliesKeepTheirText) {
  ASSERT_TRUE(Engine::Application::isEditor());
  bool answered = false;
  std::string original;
  Legacy().DoMission("Daily3", 5.0, [&](bool ret, const QZ::Main::QZNormalMissionResultData& reply) {
    // Stores ret rather than a plain true, so the flag stays false until a reply reporting success
    // arrives.
    answered = ret;
    original = reply.originalData.value_or("");
  });
  RunFor(0.5);
  EXPECT_FALSE(answered) << "the local reward platform does not answer";
  // Comparing the whole trace rules out extra calls and makes calls[0] below valid to read.
  ASSERT_EQ(host->Trace(), std::vector<std::string>{"Tarvolink_customMethod doMission"});
  EXPECT_EQ(host->calls[0].json["amount"], 5.0);
  HostAnswers("doMission", {{"ret", true}, {"code", 0}});
  EXPECT_TRUE(answered);
  // The search needs the compact form, with no space after the colon.
  EXPECT_NE(original.find("\"ret\":true"), std::string::npos) << original;
}

TEST_F(LegacyBridge, TheWithdrawReportCarriesNoCurrencyAndAdvertCallsUseTheirKeys) {
  Legacy().ReportWithDraw("Redwithdraw04", 10.0);
  const Testing::FakeHost::Call* report = host->Last("reportWithDraw");
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->json["missionId"], "Redwithdraw04");
  EXPECT_FALSE(report->json.contains("payCurrency"));

  EXPECT_TRUE(Legacy().IsReadyByAD(QZ::AdsType::AT_RewardVideo));  // the fake host answers valueBool true
  EXPECT_EQ(host->calls.back().key, "Tarvolink_customMethodByString");
  EXPECT_EQ(host->calls.back().json["adType"], static_cast<int>(QZ::AdsType::AT_RewardVideo));
  Legacy().HideAd(QZ::AdsType::AT_Native, "");
  EXPECT_EQ(host->Trace().back(), "Tarvolink_customMethod hideAd");
}

// A host that answers "isReady" without a valueBool.
class SilentHost : public Testing::FakeHost {
 public:
  // Here ret is true, so a reader that took ret for readiness would wrongly report true.
  std::string CustomMethodByString(const std::string&, const std::string&) override { return R"({"ret":true})"; }
};

TEST_F(LegacyBridge, AnAdvertReadyAnswerWithoutItsValueIsFalse) {
  platform->SetPlatform(std::make_unique<SilentHost>());
  EXPECT_FALSE(Legacy().IsReadyByAD(QZ::AdsType::AT_RewardVideo));
}

}  // namespace
