/*
 * Checks the counters behind fast withdrawals by driving the FastWithdrawalManager singleton and
 * reading back its record and the text it sends to the platform. Most tests first put the manager
 * into a known state through a "count|eCPM|withdrawals" text, then change it or ask it for a
 * chance. One test also reads the stored record, and the last one repairs a lost withdrawal count
 * from the records held by GetCashManager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformBridgeTest.h"
#include "engine/platform/Random.h"
#include "game/economy/AssetManager.h"
#include "game/economy/FastWithdrawalManager.h"
#include "game/economy/GetCashManager.h"
#include "game/match/PlayerManager.h"

namespace {

using QZ::Main::FastWithdrawalManager;

// The fast-withdrawal track over a fake phone host, so that the privacy
// values it writes to the platform can be read back.
class FastWithdrawal : public Testing::PlatformBridgeTest {
 protected:
  void SetUp() override {
    PlatformBridgeTest::SetUp();
    PhoneBuild();
  }
  static FastWithdrawalManager& Track() { return FastWithdrawalManager::Instance(); }
  // The last "FastWithdrawal" value sent to the platform.
  std::string SentValue() const {
    // With no call recorded the result is an empty text, which equals none of the expected values,
    // so a missing write fails the comparison instead of dereferencing null.
    const Testing::FakeHost::Call* call = host->Last("savePrivacyData");
    return call == nullptr ? "" : call->json.value("saveValue", std::string());
  }
  // Count, eCPM and paid count set through a privacy value.
  static void Restore(int count, double ecpm, int withdrawals) {
    Track().SetStringWithValue(std::to_string(count) + "|" + std::to_string(ecpm) + "|" + std::to_string(withdrawals));
  }
};

TEST_F(FastWithdrawal, PrivacyValueRoundTrip) {
  struct Case {
    std::string stored;
    int count;
    double ecpm;
    int withdrawals;
    std::string written;
    bool error;
  } const cases[] = {
      {"3|0.5|1", 3, 0.5, 1, "3|0.5|1", false},
      {"8|1.2|0", 8, 1.2, 0, "8|1.2|0", false},
      {" 2 | 1,000.25 |+1", 2, 1000.25, 1, "2|1000.25|1", false},
      {"", 0, 0, 0, "0|0|0", false},
      {"7", 0, 0, 0, "0|0|0", false},
      // unreadable values: no value, with a logged error
      {"3|0.5", 0, 0, 0, "0|0|0", true},
      {"a|b|c", 0, 0, 0, "0|0|0", true},
      {"3|x|1", 0, 0, 0, "0|0|0", true},
      {"2.5|1|1", 0, 0, 0, "0|0|0", true},
      {"||", 0, 0, 0, "0|0|0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Nonzero counters go in before each case, so the expected zeros can only come from parsing
    // the stored text. The error count is taken afterwards, so only errors logged by that text are
    // compared.
    Restore(5, 9.0, 4);
    const int errors = logs->Count(Engine::LogType::Error);
    Track().SetStringWithValue(c.stored);
    EXPECT_EQ(Track().UserData().Count, c.count);
    EXPECT_DOUBLE_EQ(Track().UserData().Ecpm, c.ecpm);
    EXPECT_EQ(Track().UserData().WithdrawalCount, c.withdrawals);
    EXPECT_EQ(SentValue(), c.written);
    EXPECT_EQ(logs->Count(Engine::LogType::Error) > errors, c.error);
  }
  // The record store holds the same counters.
  Track().SetStringWithValue("3|0.5|1");
  const auto saved = QZ::Main::PlayerManager::GetCustomData<QZ::Main::FastWithdrawalData>("FastWithdrawalData");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->Count, 3);
  EXPECT_EQ(saved->WithdrawalCount, 1);
}

TEST_F(FastWithdrawal, EcpmIsCappedPerAdvertAndResetByANegativeValue) {
  Track().AddEcpm(5.0);
  // An advert worth 5.0 adds only 1.2000000476837158, which is the float 1.2 widened to double.
  // The exact comparison would fail for the double 1.2.
  EXPECT_EQ(Track().UserData().Ecpm, 1.2000000476837158);
  Track().AddEcpm(0.3);
  EXPECT_DOUBLE_EQ(Track().UserData().Ecpm, 1.2000000476837158 + 0.3);
  // The platform text carries 15 significant digits, so 1.5000000476837158 is sent as
  // 1.50000004768372.
  EXPECT_EQ(SentValue(), "0|1.50000004768372|0");
  Track().AddEcpm(-1);
  EXPECT_EQ(Track().UserData().Ecpm, 0);
}

// Below 150 coins there is no chance. From there the count decides: 0 to 2 always pass, 3 and 4
// need a draw below 50, 5 and 6 a draw below 30, and 8 is refused even at eCPM 99. A count of 7
// looks at the eCPM instead, needing 15 before the first withdrawal and 50 after it.
TEST_F(FastWithdrawal, CanGetChanceFollowsCoinsChipsDrawAndEcpm) {
  struct Case {
    double coins;
    int count;
    double ecpm;
    int withdrawals;
    int draw;  // the uniform 0..99 draw, -1 when none is made
    bool chance;
  } const cases[] = {
      {149, 0, 0, 0, -1, false}, {150, 0, 0, 0, -1, true},  {200, 2, 0, 0, -1, true},
      {200, 8, 99, 0, -1, false}, {200, 3, 0, 0, 49, true}, {200, 4, 0, 0, 50, false},
      {200, 5, 0, 0, 29, true},  {200, 6, 0, 0, 30, false}, {200, 7, 14.9, 0, -1, false},
      {200, 7, 15, 0, -1, true}, {200, 7, 49, 1, -1, false}, {200, 7, 50, 1, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.coins << " coins, " << c.count << " chips, draw " << c.draw);
    QZ::Main::AssetManager::Instance().CoinNum = c.coins;
    Restore(c.count, c.ecpm, c.withdrawals);
    if (c.draw >= 0) Engine::Random::ForceNext({static_cast<double>(c.draw)});
    EXPECT_EQ(Track().CanGetChance(), c.chance);
    EXPECT_EQ(Engine::Random::forcedRemaining(), 0) << "the draw is made exactly when the count needs it";
    Engine::Random::Reset(kRandomSeed);
  }
}

TEST_F(FastWithdrawal, SeededDrawsGiveAboutHalfAndAThirdOfChances) {
  QZ::Main::AssetManager::Instance().CoinNum = 500;
  struct Case {
    int count;
    int low, high;  // chances in 1000 draws
  } const cases[] = {{3, 440, 560}, {4, 440, 560}, {5, 240, 360}, {6, 240, 360}};
  for (const Case& c : cases) {
    // Reseeding makes each run repeat exactly. The bands lie 60 either side of the expected 500
    // and 300 chances.
    Engine::Random::Reset(kRandomSeed);
    Restore(c.count, 0, 0);
    int chances = 0;
    for (int i = 0; i < 1000; ++i) chances += Track().CanGetChance();
    EXPECT_GE(chances, c.low) << c.count;
    EXPECT_LE(chances, c.high) << c.count;
  }
}

TEST_F(FastWithdrawal, ChipsWithdrawalAndRepairAfterLogin) {
  Track().AddCount(5);
  // 5 + 4 gives 9: the count is not held at 8, and IsFull has to accept values above it. A
  // negative amount then clears the count rather than subtracting, which would leave 8.
  Track().AddCount(4);
  EXPECT_EQ(Track().UserData().Count, 9);
  EXPECT_TRUE(Track().IsFull());
  Track().AddCount(-1);
  EXPECT_EQ(Track().UserData().Count, 0);
  EXPECT_FALSE(Track().IsFull());

  Restore(8, 20, 0);
  // Spin state is set as well, so that WithdrawalSuccess is seen to clear it along with the count
  // and eCPM. Only the withdrawal count rises, which moves the task name from 1 to 2.
  Track().SaveSpin(true, 6);
  EXPECT_STREQ(Track().WithdrawalTask(), "PiggyBankWithdraw1");
  Track().WithdrawalSuccess();
  const QZ::Main::FastWithdrawalData& data = Track().UserData();
  EXPECT_EQ(data.Count, 0);
  EXPECT_EQ(data.Ecpm, 0);
  EXPECT_EQ(data.WithdrawalCount, 1);
  EXPECT_FALSE(data.IsSpin);
  EXPECT_EQ(data.TargetIndex, 0);
  EXPECT_STREQ(Track().WithdrawalTask(), "PiggyBankWithdraw2");
  EXPECT_EQ(SentValue(), "0|0|1");

  // A paid first fast withdrawal on the platform account repairs a lost count.
  Restore(0, 0, 0);
  QZ::Main::QZNormalAssetsInfoData info;
  QZ::Main::QZStrategyWithdrawRecordData paid;
  paid.getId = "r1";
  paid.getWithdrawTaskId = "PiggyBankWithdraw1";
  paid.getStatus = 100;
  info.getWithdrawRecords = std::vector{paid};
  // The records must be in the cash manager before FixWithdrawalData runs, because they are what
  // raises the count from 0 to 1.
  QZ::Main::GetCashManager::Instance().SetNormalAssetsInfoData(info);
  Track().FixWithdrawalData();
  EXPECT_EQ(Track().UserData().WithdrawalCount, 1);
  EXPECT_EQ(SentValue(), "0|0|1");
}

}  // namespace
