/*
 * Claims a full prize pool after an advert and checks the balance, the pool and the form asked for
 * when the claim is paid, when the advert is not watched and when the platform refuses. SetUp
 * builds the chain in order: tables, a fixed time, the local platform, a fake advert host, then an
 * AssetManager that has fetched its strategy, missions and assets. ClaimWithAdvert starts the
 * claim, sends in the host's answer and returns what the claim reported.
 */
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <vector>

#include "PlatformBridgeTest.h"
#include "game/platform/LocalSDKManger.h"
#include "game/startup/tables/QZLocalAssetInfo.h"
#include "game/startup/tables/QZLocalExchangeInfo.h"
#include "game/startup/tables/QZLocalMissionInfo.h"
#include "game/startup/tables/QZLocalPiggyBankInfo.h"
#include "game/startup/tables/QZLocalStrategyInfo.h"
#include "game/startup/tables/QZLocalWithdrawalInfo.h"
#include "game/economy/AssetManager.h"
#include "game/lobby/LuckyManager.h"
#include "game/lobby/ui/PrizePoolClaim.h"
#include "game/startup/ui/GameForms.h"
#include "runtime/platform/AdsType.h"

namespace {

using namespace QZ::Main;

// A full prize pool claimed over a local reward platform whose "LuckyGuess"
// mission pays the claimed amount three times a day; the adverts go to a
// fake host and are answered by the test.
class PrizePoolClaimTest : public Testing::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    Table<QZLocalStrategyInfo>("\t1\tA\t1\t0\n");
    Table<QZLocalMissionInfo>("\t1\tLuckyGuess\tLuckyGuess\t红包\t3\t1\t0\t2\t1\n");
    Table<QZLocalAssetInfo>("\t1\t红包\t2,100\n\t2\t元宝\t1,1\n");
    Table<QZLocalExchangeInfo>("\t1\tLuckyExchange\t红包\t100\t元宝\t100\n");
    Table<QZLocalPiggyBankInfo>("");
    Table<QZLocalWithdrawalInfo>("");
    // The time is fixed before the local platform starts, so its count of mission uses per day
    // does not depend on when the test runs.
    clock->SetUtcNow(Utc(2026, 3, 11, 4));
    QZ::QZTimeUtils::CheckNowTime();
    LocalSDKManger::Instance().Init();
    platform = Framework::FrameworkEntry::AddComponent<PlatformComponent>();
    QZ::GameEntryBase::SetPlatform(platform);
    auto fake = std::make_unique<Testing::FakeHost>();
    // The component takes over the host in the move below, so the plain pointer is taken first. It
    // does not own the host and is good only while the component keeps it.
    host = fake.get();
    platform->SetPlatform(std::move(fake));
    // Strategy 1 is the only row of the strategy table, and it is chosen before the configuration
    // is requested below.
    LocalSDKManger::Instance().CustomMethod(
        R"({"executeName":"changerStrategyId","callBackName":"s_1","strategyId":"1"})", [](const std::string&) {});
    // Replaces the real opening of forms: a request only leaves its id in `opened`, in the order
    // of the calls.
    GameForms::Instance().opener = [this](UIFormId id, std::any, UiFormOpenType) { opened.push_back(id); };
    // Each callback adds its ok as 0 or 1, so 3 means that all three requests were answered and
    // succeeded. The replies come while RunFor lets time pass; without this data the claim would
    // have no missions or balance to work with.
    int answers = 0;
    Assets().GetStrategyConfig(true, [&](bool ok, const QZStrategyConfigData&) { answers += ok; });
    Assets().QueryAssetMissionProgress(true, [&](bool ok, const QZNormalMissionsProgressData&) { answers += ok; });
    Assets().UpdateAssetsInfo(true, [&](bool ok, const QZNormalAssetsInfoData&) { answers += ok; });
    RunFor(0.3);
    ASSERT_EQ(answers, 3);
    Engine::Application::SetEditor(false);  // adverts go to the host
    LuckyManager::Instance().luckyData.PrizePoolCount = 5000.0f;
  }
  static AssetManager& Assets() { return AssetManager::Instance(); }
  // Starts the claim and answers its advert with the host's status.
  std::optional<bool> ClaimWithAdvert(int status) {
    // Stays empty until the claim calls back, so a claim that never answered differs from a
    // refused one, which gives false.
    std::optional<bool> paid;
    ClaimPrizePool([&](bool ok) { paid = ok; });
    EXPECT_FALSE(host->adverts.empty());
    // The EXPECT above does not end the function, and back() on an empty list is undefined, so the
    // helper has to leave here.
    if (host->adverts.empty()) return paid;
    // The answer carries the placement the host was asked for last, which ties it to the advert
    // this claim started.
    platform->OnVideoAdReward(R"({"mType":)" + std::to_string(static_cast<int>(QZ::AdsType::AT_RewardVideo)) +
                              R"(,"mStatus":)" + std::to_string(status) + R"(,"mPlaceId":")" + host->adverts.back() +
                              "\"}");
    RunFor(0.3);
    return paid;
  }
  double Balance() const { return Assets().LocalHongBaoAllNum; }
  // The platform's own use of the mission, behind the ledger's back.
  void UseOnThePlatform() {
    std::string reply;
    // This goes straight to the platform and past AssetManager, whose own mission progress
    // therefore does not learn of the use.
    LocalSDKManger::Instance().CustomMethod(
        R"({"executeName":"doMission","callBackName":"doMission_t","missionId":"LuckyGuess","amount":10})",
        [&](const std::string& text) { reply = text; });
    EXPECT_NE(reply.find("\"ret\":true"), std::string::npos) << reply;
  }

  PlatformComponent* platform = nullptr;
  Testing::FakeHost* host = nullptr;
  std::vector<UIFormId> opened;
};

TEST_F(PrizePoolClaimTest, AFullPoolIsPaidByAClaimOnTheLocalAccount) {
  // Only the difference is compared later, so the account's opening balance does not matter.
  const double before = Balance();
  EXPECT_EQ(ClaimWithAdvert(1), true);
  EXPECT_EQ(Balance() - before, 5000.0) << "the platform booked the pool";
  EXPECT_EQ(LuckyManager::Instance().luckyData.PrizePoolCount, 0.0f);
  EXPECT_EQ(opened, std::vector<UIFormId>{UIFormId::AssetReceiveForm});
}

TEST_F(PrizePoolClaimTest, AnUnwatchedAdvertLeavesThePoolFull) {
  // Status 4 counts as not watched, unlike status 1 in the other tests. The claim reports false
  // and asks for no form at all.
  EXPECT_EQ(ClaimWithAdvert(4), false);
  EXPECT_EQ(LuckyManager::Instance().luckyData.PrizePoolCount, 5000.0f);
  EXPECT_TRUE(opened.empty());
}

TEST_F(PrizePoolClaimTest, ARefusedClaimPutsThePoolBack) {
  // The platform's own count reaches the day's limit behind the ledger's back.
  for (int i = 0; i < 3; ++i) UseOnThePlatform();
  // Read after the three uses above, so that anything they paid is not taken for a payment of the
  // claim.
  const double before = Balance();
  // The advert counts as watched, but the mission's three uses for the day are spent, so the
  // platform refuses. The pool has to return to 5000 or the player would lose it without being
  // paid.
  EXPECT_EQ(ClaimWithAdvert(1), false);
  EXPECT_EQ(Balance(), before);
  EXPECT_EQ(LuckyManager::Instance().luckyData.PrizePoolCount, 5000.0f);
  EXPECT_EQ(opened, std::vector<UIFormId>{UIFormId::QZConfirmForm});
}

}  // namespace
