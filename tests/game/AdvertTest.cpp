#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <vector>

#include "PlatformBridgeTest.h"
#include "game/economy/AssetManager.h"
#include "game/economy/FastWithdrawalManager.h"
#include "game/match/GameDataManager.h"
#include "game/match/PlayerManager.h"
#include "game/platform/AdManager.h"
#include "game/platform/QZAdCallData.h"
#include "game/platform/StatManager.h"
#include "game/startup/ui/GameForms.h"

namespace {

using namespace QZ::Main;
using QZ::AdsType;
using Testing::FakeHost;

// Adverts on a phone build over the fake host; the host's results are fed
// back by place id.
class AdvertTest : public Testing::PlatformBridgeTest {
 protected:
  void SetUp() override {
    PlatformBridgeTest::SetUp();
    PhoneBuild();
    StartAnalytics();
    GameForms::Instance().opener = [this](UIFormId id, std::any, UiFormOpenType type) { opened.push_back({id, type}); };
  }
  static AdManager& Ads() { return AdManager::Instance(); }

  struct Answer {
    bool ret = false;
    int adStatus = -1;
    double ecpm = 0;
    std::string tid;
  };
  // Shows an advert and answers it with the host's status, eCPM text and transaction id.
  std::optional<Answer> ShowAnswered(AdsType type, int status, const std::string& ecpm = "",
                                     const std::string& tid = "") {
    std::optional<Answer> answer;
    Ads().ShowAd(QZMaxAdCallData::CreateByShow(type, "offer", 0, 0), [&](bool ret, const QZAdResultsData* data) {
      answer = Answer{ret, data ? data->adStatus : -1, data ? data->ecpm : 0, data ? data->tid.value_or("") : ""};
    });
    EXPECT_FALSE(host->adverts.empty());
    if (host->adverts.empty()) return answer;
    platform->OnVideoAdReward(R"({"mType":)" + std::to_string(static_cast<int>(type)) + R"(,"mStatus":)" +
                              std::to_string(status) + R"(,"ecpm":")" + ecpm + R"(","tid":")" + tid +
                              R"(","mPlaceId":")" + host->adverts.back() + "\"}");
    return answer;
  }
  std::vector<std::pair<UIFormId, UiFormOpenType>> opened;
};

TEST_F(AdvertTest, ResultsCarryStatusAndEcpmAndOnlyRealFailuresShowTheDialog) {
  struct Case {
    AdsType type;
    int status;
    const char* ecpm;
    const char* tid;
    bool ret;
    int adStatus;
    double ecpmOut;
    bool failureDialog;
  } const cases[] = {
      {AdsType::AT_RewardVideo, 1, "0.8", "T-42", true, 1, 0.8, false},
      {AdsType::AT_RewardVideo, 4, "0.8", "", false, 2, 0.8, false},  // the player closed it
      {AdsType::AT_RewardVideo, 2, "", "", false, 0, 0, true},
      {AdsType::AT_Interstitial, 2, "", "", false, 0, 0, false},
      {AdsType::AT_Interstitial, 1, "bad", "T-43", true, 1, 0, false},
  };
  for (const Case& c : cases) {
    opened.clear();
    const auto answer = ShowAnswered(c.type, c.status, c.ecpm, c.tid);
    ASSERT_TRUE(answer.has_value()) << c.status;
    EXPECT_EQ(answer->ret, c.ret) << c.status;
    EXPECT_EQ(answer->adStatus, c.adStatus) << c.status;
    EXPECT_DOUBLE_EQ(answer->ecpm, c.ecpmOut) << c.status;
    EXPECT_EQ(answer->tid, c.tid) << c.status << ": the transaction id reaches the caller";
    EXPECT_EQ(opened == std::vector{std::make_pair(UIFormId::QZConfirmForm, UiFormOpenType::Immediately)},
              c.failureDialog)
        << c.status;
  }
  EXPECT_EQ(StatManager::Instance().UserData.JiliCount, 1);
  EXPECT_EQ(StatManager::Instance().UserData.ChapinCount, 1);
  EXPECT_DOUBLE_EQ(FastWithdrawalManager::Instance().UserData().Ecpm, 0.8);
  EXPECT_EQ(EventCount("jiliAdCount"), 3);
  EXPECT_EQ(EventCount("jiliAdSuccessfulCount"), 1);
}

TEST_F(AdvertTest, SkipModeGrantsAtOnceAndCountsWithoutARequest) {
  Engine::Application::SetEditor(true);
  std::optional<int> status;
  Ads().ShowAd(QZMaxAdCallData::CreateByShow(AdsType::AT_RewardVideo, "", 0, 0),
               [&](bool ret, const QZAdResultsData* data) { status = ret ? data->adStatus : -1; });
  EXPECT_EQ(status, std::optional<int>(1));
  EXPECT_TRUE(host->adverts.empty());
  EXPECT_EQ(EventCount("jiliAdCount"), 0);
  EXPECT_EQ(EventCount("jiliAdSuccessfulCount"), 1);
  EXPECT_EQ(StatManager::Instance().UserData.JiliCount, 1);
  EXPECT_EQ(Ads().ShowAdCount, 0);
}

TEST_F(AdvertTest, ThirdDeclineOffersTheSlotMachine) {
  struct Step {
    bool canShow;
    int countAfter;
    bool offered;
  };
  // A rewarded success starts the count again.
  const std::vector<Step> steps = {{true, 1, false}, {false, 2, false}, {true, 0, true}, {true, 1, false}};
  for (size_t i = 0; i < steps.size(); ++i) {
    opened.clear();
    Ads().ToGiveUpAdReward(steps[i].canShow);
    EXPECT_EQ(Ads().ShowAdCount, steps[i].countAfter) << i;
    EXPECT_EQ(!opened.empty(), steps[i].offered) << i;
    if (steps[i].offered) {
      EXPECT_EQ(opened[0], std::make_pair(UIFormId::SlotMachinesForm, UiFormOpenType::Queue));
      EXPECT_TRUE(Ads().ShowSlotMachinesForm);
    }
  }
  ASSERT_TRUE(ShowAnswered(AdsType::AT_RewardVideo, 1).has_value());
  EXPECT_EQ(Ads().ShowAdCount, 0);

  // A third decline while "Slot" is used up today resets and opens nothing.
  QZNormalMissionsProgressData progress;
  progress.getMissionList.emplace().push_back(QZMissionProgressData{"Slot", "", 2, 1, 2, 0});
  AssetManager::Instance().LocalNormalMissionsProgressData = progress;
  Ads().ShowSlotMachinesForm = false;
  opened.clear();
  for (int i = 0; i < 3; ++i) Ads().ToGiveUpAdReward(true);
  EXPECT_EQ(Ads().ShowAdCount, 0);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(Ads().ShowSlotMachinesForm);
}

TEST_F(AdvertTest, NativeAdvertIsHeldOnceAndItsCountNeverGoesBelowZero) {
  int answers = 0;
  Ads().ShowNative([&](bool, const QZAdResultsData*) { ++answers; });
  EXPECT_EQ(answers, 0) << "before the tutorial is done nothing is shown nor answered";
  EXPECT_TRUE(host->adverts.empty());

  GameDataManager::Instance().CompleteGameGuide();
  Ads().HideNative();
  Ads().HideNative();
  EXPECT_EQ(Ads().ShowNativeCount, 0);
  std::optional<bool> second;
  Ads().ShowNative(nullptr);
  EXPECT_TRUE(Ads().HadShowNative());
  Ads().ShowNative([&](bool ret, const QZAdResultsData* data) { second = ret && data != nullptr; });
  EXPECT_EQ(second, std::optional<bool>(false)) << "the second caller is refused at once";
  EXPECT_EQ(host->adverts.size(), 1u);
  Ads().HideNative();
  EXPECT_FALSE(Ads().HadShowNative());
  EXPECT_EQ(Ads().ShowNativeCount, 0);
}

TEST_F(AdvertTest, EcpmAccrualIsCappedPerAdvertAndResetByANegativeValue) {
  FastWithdrawalManager& fast = FastWithdrawalManager::Instance();
  struct Case {
    double ecpm;
    double sum;
  } const cases[] = {{0.5, 0.5}, {5.0, 0.5 + static_cast<double>(1.2f)}, {-1, 0}, {0, 0}};
  for (const Case& c : cases) {
    fast.AddEcpm(c.ecpm);
    EXPECT_DOUBLE_EQ(fast.UserData().Ecpm, c.sum) << c.ecpm;
  }
  fast.AddEcpm(1.25);
  EXPECT_EQ(fast.PrivacyValue(), "0|1.20000004768372|0");
  const FakeHost::Call* saved = host->Last("savePrivacyData");
  ASSERT_NE(saved, nullptr) << "the platform account keeps the short form";
  EXPECT_EQ(saved->json.value("saveValue", std::string()), "0|1.20000004768372|0");
  const auto stored = PlayerManager::GetCustomData<FastWithdrawalData>("FastWithdrawalData");
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->Ecpm, static_cast<double>(1.2f));
}

}  // namespace

namespace {

TEST(AdvertCalls, OlderBridgeCallsCarryTheirKeysInOrder) {
  auto keys = [](const QZ::Record::Json& json) {
    std::string list;
    for (const auto& [key, value] : json.items()) list += key + ",";
    return list;
  };
  const auto show = QZ::Main::QZAdCallData::CreateByShowAd("s", true, "b", false, 3, 4, "1", "2", "3", "4");
  EXPECT_EQ(keys(show),
            "callBackName,executeName,adType,sceneId,canBottomToast,toastBottomMsg,canShowSmartAdToast,toastSmartTime,"
            "toastBottomTime,toastMsg1,toastMsg2,toastMsg3,toastMsg4,");
  EXPECT_EQ(show["adType"], 4);
  const auto toast = QZ::Main::QZAdCallData::CreateByBottomToast("s", "b");
  EXPECT_EQ(toast["toastBottomTime"].dump(), "1.0");
  EXPECT_EQ(QZ::Main::QZAdCallData::CreateByIsReady(QZ::AdsType::AT_Interstitial)["adType"], 3);
  EXPECT_EQ(QZ::Main::QZAdCallData::CreateByHideAd()["executeName"], "hideAd");
}

}  // namespace
