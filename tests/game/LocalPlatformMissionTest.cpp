/*
 * Sends mission, exchange and withdrawal calls to the local reward platform and checks the reply
 * together with what the platform stored. The fixture chooses strategy 1 first, so limits and
 * prizes come from the first value of the comma pairs in the tables. Tests on time limits move the
 * clock with SetTime between calls, and the stored time of the last accepted run decides whether a
 * count starts again. Balances and counts are read back from the stored records, not from the
 * reply alone.
 */
#include <gtest/gtest.h>

#include "LocalPlatformTest.h"
#include "engine/platform/Random.h"

namespace {

using namespace QZ::Main;
using QZ::DateTime;
using Testing::LocalPlatformTest;

class LocalMissions : public LocalPlatformTest {
 protected:
  void SetUp() override {
    LocalPlatformTest::SetUp();
    UseStrategy(1);
  }
  // Returns -1 for a mission without a progress entry, so an expected 0 also proves that the entry
  // exists.
  int TimesDone(const std::string& id) {
    auto progress = Local().GetNormalMissionsProgressData();
    const auto* entry = LocalSDKManger::getMissionProgressData(progress, id);
    return entry == nullptr ? -1 : entry->getTimesDone;
  }
};

TEST_F(LocalMissions, DailyLimitHoldsUntilMidnightUtcPlus8) {
  SetTime(Utc(2026, 3, 11, 15, 0));  // 23:00 UTC+8
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Mission("Daily3").ret) << i;
  const auto refused = Mission("Daily3");
  EXPECT_FALSE(refused.ret);
  EXPECT_EQ(refused.code, -1);
  EXPECT_EQ(refused.msg, "任务完成次数大于上限值");
  // Three accepted runs at 50 each make 150.
  EXPECT_EQ(Balance("红包"), 150.0);  // the refusal credited nothing

  SetTime(Utc(2026, 3, 11, 15, 59, 59));  // still the same UTC+8 day
  EXPECT_FALSE(Mission("Daily3").ret);
  SetTime(Utc(2026, 3, 11, 16, 0, 1));  // 00:00:01 UTC+8, same UTC day
  EXPECT_TRUE(Mission("Daily3").ret);
  // The count starts again at 1 and does not go on to 4, so the reset comes before the new run is
  // counted.
  EXPECT_EQ(TimesDone("Daily3"), 1);
}

// The expected values fit one rule: the whole days elapsed must be fewer than the weekday number
// of the later time, with Monday as 1 and Sunday as 7. Sunday 11:00 to Monday 10:00 is 0 days
// against 1, the same week; to Monday 12:00 it is 1 against 1, a new one.
TEST_F(LocalMissions, WeekTestCountsTheWeekdaysBeforeTheLaterTime) {
  struct Case {
    DateTime start, end;
    bool sameWeek;
  } const cases[] = {
      {DateTime::FromParts(2026, 3, 11, 12), DateTime::FromParts(2026, 3, 15, 20), true},   // Wed -> Sun
      {DateTime::FromParts(2026, 3, 11, 12), DateTime::FromParts(2026, 3, 16, 0, 0, 1), false},  // Wed -> Mon
      {DateTime::FromParts(2026, 3, 15, 11), DateTime::FromParts(2026, 3, 16, 10), true},   // Sun 11:00 -> Mon 10:00
      {DateTime::FromParts(2026, 3, 15, 23), DateTime::FromParts(2026, 3, 16, 10), true},   // Sun 23:00 -> Mon 10:00
      {DateTime::FromParts(2026, 3, 15, 11), DateTime::FromParts(2026, 3, 16, 12), false},  // a whole day later
      {DateTime::FromParts(2026, 3, 9, 0, 0, 1), DateTime::FromParts(2026, 3, 15, 23), true},  // Mon -> Sun
      {DateTime::FromParts(2026, 3, 8, 12), DateTime::FromParts(2026, 3, 15, 12), false},   // seven days
  };
  for (const Case& c : cases)
    EXPECT_EQ(LocalSDKManger::IsInSameWeek(c.start, c.end), c.sameWeek) << c.start.ToString() << " " << c.end.ToString();
}

TEST_F(LocalMissions, WeeklyMissionResetsOnlyWhenTheWeekTestFails) {
  SetTime(Utc(2026, 3, 15, 3));  // Sunday 11:00 UTC+8
  EXPECT_TRUE(Mission("Weekly1").ret);
  SetTime(Utc(2026, 3, 16, 2));  // Monday 10:00 UTC+8: still the same week
  EXPECT_EQ(Mission("Weekly1").msg, "任务完成次数大于上限值");
  // This is 25 hours after the accepted run. The refusal at 10:00 must not have moved the stored
  // time, or two hours on the same Monday would count as the same week.
  SetTime(Utc(2026, 3, 16, 4));  // Monday 12:00 UTC+8
  EXPECT_TRUE(Mission("Weekly1").ret);
}

TEST_F(LocalMissions, EachPrizeTypePaysItsAmount) {
  SetBalance("红包", 100);
  // The forced raw value is half of 2^24, which makes the random share of Diy (0.5 + 0.1) * 100,
  // about 60.
  Engine::Random::ForceNext({0.5 * (1 << 24)});  // r = 0.5
  struct Case {
    const char* mission;
    double amount;
    double delta;
  } const cases[] = {
      {"Daily3", 0, 50},                                  // fixed prize
      {"Claim", 7.5, 7.5},                                // the amount the call brings
      {"Diy", 0, (0.5 + 0.10000000149011612) * 100.0},    // random share of the prize
      {"Odd", 0, 0},                                      // unknown prize type
  };
  for (const Case& c : cases) {
    const auto reply = Mission(c.mission, c.amount);
    ASSERT_TRUE(reply.ret) << c.mission << " " << TextOf(reply.msg);
    EXPECT_DOUBLE_EQ(reply.getDeltaAmount, c.delta) << c.mission;
  }
  const auto fixed = Mission("Daily3");
  EXPECT_EQ(fixed.getAssetName, "红包");
  // 100 at the start, 50 and 7.5 from the loop and 50 from this call. Diy and Odd pay in 元宝 and
  // leave this balance alone.
  EXPECT_DOUBLE_EQ(fixed.getTotalAmount, 207.5);
  EXPECT_DOUBLE_EQ(fixed.getAssetList->at(0).getAssetAmount, 207.5);
}

// Claim and Zero share frequency type 4 in the table. Claim runs five times with its count still
// at 0, while Zero, with frequency 0, is refused on its first call.
TEST_F(LocalMissions, UnlimitedMissionsNeverCountAndZeroFrequencyRefuses) {
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Mission("Claim", 1).ret);
  EXPECT_EQ(TimesDone("Claim"), 0);
  EXPECT_EQ(Mission("Zero").msg, "任务完成次数大于上限值");
}

TEST_F(LocalMissions, RefusalsChangeNoCountAndNoBalance) {
  struct Case {
    const char* mission;
    double amount;
    const char* msg;
  } const cases[] = {
      {"Nope", 0, "未找到任务id对应的数据"},
      {"Box", 0, "未找到对应的资产"},
      {"Claim", -5, "数量无效"},  // a negative claim would take from the balance
  };
  SetBalance("红包", 10);
  for (const Case& c : cases) {
    const auto reply = Mission(c.mission, c.amount);
    EXPECT_FALSE(reply.ret) << c.mission;
    EXPECT_EQ(reply.code, -1);
    EXPECT_EQ(reply.msg, c.msg) << c.mission;
  }
  EXPECT_EQ(Balance("红包"), 10.0);
  // Box is refused because its asset 宝箱 is not in the asset table; its limit of 5 was not the
  // obstacle, and the count must still stay at 0.
  EXPECT_EQ(TimesDone("Box"), 0);
}

TEST_F(LocalMissions, CustomRulesMissionWithoutAmountCreditsNothingButCounts) {
  // Built by hand because Mission() sends doMission and puts an amount into the call.
  const auto reply = Ask<QZNormalMissionResultData>({{"executeName", "doCustomRulesMission"}, {"missionId", "Diy"}, {"tid", "t"}});
  EXPECT_TRUE(reply.ret);
  EXPECT_EQ(TimesDone("Diy"), 1);
}

TEST_F(LocalMissions, PiggyBankTakesTheWholeTenthOfItsMissions) {
  // Returns a copy of the bank, read anew at each call, so it outlives the temporary list it comes
  // from.
  auto bank = [&] { return Local().GetQueryPiggyBankListData().getPiggyBanks->at(0); };
  Mission("Claim", 25);
  EXPECT_EQ(bank().getPrizeAmount, 2.0);
  // A tenth of 9.99 is below 1 and adds nothing. The 0.5 left over from the first claim is not
  // carried along either, or 0.5 + 0.999 would have added 1.
  Mission("Claim", 9.99);
  EXPECT_EQ(bank().getPrizeAmount, 2.0);
  Mission("Daily3");  // not a feeder
  EXPECT_EQ(bank().getPrizeAmount, 2.0);

  const double before = Balance("红包");
  const auto emptied = Ask<QZResultsData>({{"executeName", "piggyBankWithdraw"}, {"piggyBankId", 1}});
  EXPECT_TRUE(emptied.ret);
  EXPECT_EQ(emptied.msg, "");
  EXPECT_EQ(Balance("红包"), before + 2.0);
  EXPECT_EQ(bank().getPrizeAmount, 0.0);
  EXPECT_EQ(bank().getUpdateTimeMS, 0);
  EXPECT_TRUE(Ask<QZResultsData>({{"executeName", "piggyBankWithdraw"}, {"piggyBankId", 42}}).ret);
}

TEST_F(LocalMissions, PiggyBankFedTheDayBeforeYesterdayExpires) {
  Mission("Claim", 50);
  SetTime(Utc(2026, 3, 12, 4));  // next day: kept
  Local().RefreshPiggyBankData();
  EXPECT_EQ(Local().GetQueryPiggyBankListData().getPiggyBanks->at(0).getPrizeAmount, 5.0);
  SetTime(Utc(2026, 3, 13, 4));  // two days after the feed
  Local().RefreshPiggyBankData();
  EXPECT_EQ(Local().GetQueryPiggyBankListData().getPiggyBanks->at(0).getPrizeAmount, 0.0);
}

TEST_F(LocalMissions, ExchangeAndWithdrawalAtExactlyTheBalance) {
  SetBalance("红包", 499);
  EXPECT_EQ(Exchange(500).msg, "兑换的资源不足够");
  SetBalance("红包", 500);
  const auto exchanged = Exchange(500);
  ASSERT_TRUE(exchanged.ret);
  EXPECT_EQ(Balance("红包"), 0.0);
  EXPECT_EQ(Balance("元宝"), 500.0);
  EXPECT_FALSE(exchanged.getOriginAsset.has_value());

  SetBalance("红包", 100);
  // Takes 100 红包 and gives 100 元宝, so 500 becomes 600.
  ASSERT_TRUE(Exchange(0).ret);  // no amount: the task's own amounts
  EXPECT_EQ(Balance("红包"), 0.0);
  EXPECT_EQ(Balance("元宝"), 600.0);
  EXPECT_EQ(Exchange(-1).msg, "数量无效");
  EXPECT_EQ(Balance("元宝"), 600.0);

  SetBalance("红包", 999);
  EXPECT_EQ(Withdraw().msg, "资产不足");
  SetBalance("红包", 1000);
  const auto paid = Withdraw();
  ASSERT_TRUE(paid.ret);
  EXPECT_EQ(Balance("红包"), 0.0);
  // Copies the list out of the temporary reply, so the checks below do not read a destroyed
  // object.
  const auto records = *Local().GetNormalAssetsInfoData().getWithdrawRecords;
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].getStatus, 100);
  EXPECT_EQ(records[0].getPayRemark, "测试微信提现");
  EXPECT_EQ(records[0].getWithdrawChannel, "测试");
  EXPECT_EQ(records[0].getWithdrawTaskId, "FirstWithdraw");
  EXPECT_EQ(records[0].getCashAmount, 10.0);
  EXPECT_EQ(records[0].GetStatusMessage(), "提现成功");
  EXPECT_EQ(Withdraw("Nope").msg, "未找到对应的提现id");
  EXPECT_EQ(Ask<QZNormalTransformResultData>({{"executeName", "transform"}, {"missionId", "Nope"}, {"amount", 1}}).msg,
            "未找到对应的兑换任务");
}

}  // namespace
