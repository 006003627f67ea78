/*
 * Checks what the local reward platform keeps between calls: stored records, the chosen strategy,
 * callbacks, the user, privacy values and event counts. A test sends a call through Send or Ask,
 * then looks at the stored text or asks again to see what remained. The fixture chooses no
 * strategy here, so a test that needs one calls UseStrategy first; the strategy id becomes the
 * suffix of the record keys. The last test keeps its own tally of two balances through many random
 * calls and compares it with the stored ones.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "LocalPlatformTest.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Random.h"
#include "game/platform/QZAdResultsData.h"
#include "runtime/config/QZConfigComponent.h"

namespace {

using namespace QZ::Main;
using Testing::LocalPlatformTest;

using LocalState = LocalPlatformTest;

// Compares the stored text character by character, so a renamed member, a changed order or a
// dropped null fails here. The time 1773201600000 is the fixture's start, 04:00 UTC on 11 March
// 2026, in milliseconds.
TEST_F(LocalState, StoredRecordsAreWrittenWholeWithNulls) {
  UseStrategy(1);
  Send({{"executeName", "queryAssetInfo"}});
  EXPECT_EQ(Setting("local_queryAssetInfo_1"),
            R"({"callBackName":null,"ret":true,"code":0,"msg":null,"originalData":null,"getUid":null,)"
            R"("getStrategyId":0,"getAssetStockList":[{"getAssetName":"红包","getAssetAmount":0.0},)"
            R"({"getAssetName":"元宝","getAssetAmount":0.0}],"getWithdrawRecords":[]})");
  Send({{"executeName", "doMission"}, {"missionId", "Claim"}, {"amount", 25}});
  EXPECT_EQ(Setting("local_queryPiggyBankList_1"),
            R"({"callBackName":"GetQueryPiggyBankListData","ret":true,"code":0,"msg":null,"originalData":null,)"
            R"("getPiggyBanks":[{"getPiggyBankId":1,"getAppId":null,"getPiggyBankName":"Save pot","getUserId":null,)"
            R"("getToAssetName":"红包","getSrcPrizeAmount":0,"getToPrizeAmount":10000,"getPrizeAmount":2.0,)"
            R"("getUpdateTimeMS":1773201600000,"getLastWithdrawTimeMS":0}]})");
  // The compared prefix covers the header and the Daily3 entry. Daily3 still has 0 runs, as the
  // call above ran Claim.
  EXPECT_EQ(Setting("local_queryProgress_1").substr(0, 222),
            R"({"callBackName":"queryProgress","ret":true,"code":0,"msg":null,"originalData":null,"getMissionList":)"
            R"([{"getId":"Daily3","getName":"Daily","getFrequency":3,"getFrequencyType":1,"getTimesDone":0,)"
            R"("getTimeStamp":1773201600000},)");
}

TEST_F(LocalState, StrategyConfigIsBuiltOnceFromTheTablesAtTheStrategyIndex) {
  // Uses Send because Ask would fail the test on a missing reply.
  EXPECT_EQ(Send({{"executeName", "getStrategyConfig"}}), "");  // no strategy id yet: no reply
  EXPECT_TRUE(logs->Contains("请调用 changerStrategyId 接口 赋值 策略id"));

  UseStrategy(2);
  const auto config = Ask<QZStrategyConfigData>({{"executeName", "getStrategyConfig"}});
  EXPECT_TRUE(config.ret);
  EXPECT_EQ(config.getId, 2);
  EXPECT_EQ(config.getBeginTime, "2099-01-0100:00:00");
  EXPECT_EQ(config.getAppId->size(), 11u);
  EXPECT_EQ(config.getStrategyAssetList->at(0).getExchangeRate, 100.0);  // index 1
  EXPECT_EQ(config.getMissionTaskList->at(4).getPrizeAmount, static_cast<double>(0.3f));
  // The prize 0.3 is held as a float and widened to double, so the text carries the digits of the
  // float and not 0.3.
  EXPECT_NE(Local().mStrategyConfigJson->find("0.30000001192092896"), std::string::npos);
  EXPECT_EQ(config.getStrategyExchangeTaskList->at(0).getExchangeAssetAmount, 100.0);
  EXPECT_EQ(config.getWithdrawTaskList->at(0).getCurrency, "IDR");
  EXPECT_FALSE(config.getName.has_value());

  // The built configuration is kept as it is, so its id stays 2 although strategy 1 is now
  // current.
  UseStrategy(1);  // the kept configuration does not change
  EXPECT_EQ(Ask<QZStrategyConfigData>({{"executeName", "getStrategyConfig"}}).getId, 2);
}

// 77 is not in the strategy table; index 0 makes it read the first value of the comma pairs.
TEST_F(LocalState, UnknownStrategyIdUsesTheFirstIndex) {
  UseStrategy(77);
  EXPECT_EQ(Local().StrategyIndex(), 0);
}

TEST_F(LocalState, StrategyChangeAnswersFirstThenMovesTheLegacyRecords) {
  settings->SetString("edit_queryAssetInfo", "{\"getStrategyId\":5}");
  settings->SetString("edit_userData", "");
  bool legacyPresentAtReply = false;
  // Calls CustomMethod directly because the callback must look at the settings at the very moment
  // of the reply, before the move. The legacy record carries strategy id 5 as a mark that shows up
  // again under the new key.
  Local().CustomMethod(R"({"callBackName":"c1","executeName":"changerStrategyId","strategyId":"2"})",
                       [&](const std::string&) { legacyPresentAtReply = settings->HasSetting("edit_queryAssetInfo"); });
  EXPECT_TRUE(legacyPresentAtReply);
  EXPECT_EQ(Setting("local_queryAssetInfo_2"), "{\"getStrategyId\":5}");
  EXPECT_FALSE(settings->HasSetting("edit_queryAssetInfo"));
  EXPECT_TRUE(settings->HasSetting("edit_userData"));  // empty: left alone
  EXPECT_EQ(Local().GetNormalAssetsInfoData().getStrategyId, 5);

  // The balance of 30 is written under the key ending in _1, so going back to strategy 2 finds the
  // moved record unchanged.
  UseStrategy(1);  // another strategy keeps another account
  SetBalance("红包", 30);
  UseStrategy(2);
  EXPECT_EQ(Local().GetNormalAssetsInfoData().getStrategyId, 5);
  EXPECT_EQ(Local().Key(LocalSDKManger::Local_QueryAssetInfo), "local_queryAssetInfo_2");
}

TEST_F(LocalState, RepliesGoToTheCallbackOfTheirCallNameOnce) {
  UseStrategy(1);
  int first = 0, second = 0, third = 0;
  Local().CustomMethod(R"({"callBackName":"a","executeName":"logout"})", [&](const std::string&) { ++first; });
  Local().CustomMethod(R"({"callBackName":"b","executeName":"bindInviter"})", [&](const std::string&) { ++second; });
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  Local().CustomMethod(R"({"callBackName":"c","executeName":"reportEndPlay"})", [&](const std::string&) { ++third; });
  Local().CustomMethod(R"({"callBackName":"c","executeName":"tarvolinkInit"})", [&](const std::string&) { ++third; });
  EXPECT_EQ(third, 0);  // never answered
  // Both unanswered calls used the name c, so one waiting entry is left for them.
  EXPECT_EQ(Local().mCallBacks.count("c"), 1u);
}

TEST_F(LocalState, VisitorsReplaceTheStoredUser) {
  const auto none = Ask<QZUserBeanData>({{"executeName", "getUserInfo"}});
  EXPECT_FALSE(none.ret);
  EXPECT_EQ(none.code, -999);

  Engine::Locale::SetCulture("id-ID");
  const auto first = Ask<QZUserBeanData>({{"executeName", "registerVisitor"}});
  const auto second = Ask<QZUserBeanData>({{"executeName", "registerVisitorNew"}});
  EXPECT_NE(first.getId, second.getId);
  // rfind with position 0 tests whether the name starts with Guest_.
  EXPECT_EQ(second.getName->rfind("Guest_", 0), 0u);
  EXPECT_EQ(second.getCountryCode, "ID");
  EXPECT_EQ(second.getAvatar, "");
  EXPECT_FALSE(second.getWechat.has_value());
  // The query returns the second visitor's id, which shows that registering again overwrote the
  // first.
  const auto stored = Ask<QZUserBeanData>({{"executeName", "getUserInfoNew"}});
  EXPECT_TRUE(stored.ret);
  EXPECT_EQ(stored.getId, second.getId);

  const auto bound = Ask<QZUserBeanData>({{"executeName", "startBindAccount"}});
  ASSERT_TRUE(bound.getWechat.has_value());
  EXPECT_EQ(bound.getWechat->getOpenId->size(), 11u);
}

// Saving a key twice replaces its value. A legacy value lies in the settings under its own name as
// a JSON entry; the query moves it into the stored list and removes the old key.
TEST_F(LocalState, PrivacyValuesAndTheirLegacyKeys) {
  Send({{"executeName", "savePrivacyData"}, {"saveKey", "GameSign"}, {"saveValue", "3"}});
  Send({{"executeName", "savePrivacyData"}, {"saveKey", "GameSign"}, {"saveValue", "4"}});
  settings->SetString("FastWithdrawal", R"({"getPrivacyKey":"FastWithdrawal","getPrivacyValue":"2"})");
  settings->SetString("Other", "not an entry");

  const auto answer = Ask<QZPrivacyInfosData>(
      {{"executeName", "queryPrivacyData"}, {"queryKeys", {"FastWithdrawal", "GameSign", "Other", "Missing"}}});
  // Of four keys asked for, two answer: Other does not parse as an entry and Missing does not
  // exist. The order is that of the stored list, with GameSign first and the migrated key after
  // it, not the order of the question.
  ASSERT_EQ(answer.getPrivacyInfos->size(), 2u);
  EXPECT_EQ(answer.getPrivacyInfos->at(0).getPrivacyValue, "4");
  EXPECT_EQ(answer.getPrivacyInfos->at(1).getPrivacyValue, "2");
  EXPECT_FALSE(settings->HasSetting("FastWithdrawal"));
  EXPECT_EQ(Setting("Other"), "not an entry");  // only what it migrates is removed

  // The legacy key is gone by now, so this answer proves that the migrated value was stored.
  const auto again = Ask<QZPrivacyInfosData>({{"executeName", "queryPrivacyData"}, {"queryKeys", {"FastWithdrawal"}}});
  ASSERT_EQ(again.getPrivacyInfos->size(), 1u);
  EXPECT_EQ(again.getPrivacyInfos->at(0).getPrivacyValue, "2");
}

// Without a value an event goes up by 1 per report. With one it takes that value, but not on the
// report that creates the entry.
TEST_F(LocalState, AppEventsCountOrTakeTheirValue) {
  auto value = [&](const std::string& name) {
    return Ask<QZQueryEventValueData>({{"executeName", "queryEventValue"}, {"eventName", name}});
  };
  EXPECT_EQ(value("game_play").msg, "未找到对应key");
  for (int i = 0; i < 3; ++i) Send({{"executeName", "reportAppEvent"}, {"eventName", "game_play"}});
  EXPECT_EQ(value("game_play").queryEventValue, "3");
  Send({{"executeName", "reportAppEvent"}, {"eventName", "level"}, {"eventValue", "7"}});
  EXPECT_EQ(value("level").queryEventValue, "1");  // a new entry starts at 1
  Send({{"executeName", "reportAppEvent"}, {"eventName", "level"}, {"eventValue", "7"}});
  EXPECT_EQ(value("level").queryEventValue, "7");
}

TEST_F(LocalState, SimulatedAdvertAndReadyQuestions) {
  const auto ad = Ask<QZAdResultsData>({{"executeName", "showAd"}});
  EXPECT_EQ(ad.adStatus, 1);
  EXPECT_GE(ad.ecpm, 25.0);
  EXPECT_LT(ad.ecpm, 275.0000004);

  // CustomMethodByString returns the reply directly, so this call needs neither a callback nor a
  // callBackName.
  auto ready = [&](int adType) {
    QZCommonResultsData answer;
    QZ::Record::ReadText(answer, Local().CustomMethodByString(QZ::Record::Json{{"executeName", "isReady"}, {"adType", adType}}.dump()),
                         QZ::Record::Mapping::Mapper);
    return answer;
  };
  EXPECT_TRUE(ready(4).valueBool);
  EXPECT_FALSE(ready(5).ret);
  EXPECT_FALSE(ready(5).valueBool);
}

// Random missions, exchanges and withdrawals: no balance ever goes below zero
// and the balances are exactly what the successful replies say they did.
TEST_F(LocalState, RandomOperationsKeepEveryBalanceAccountedFor) {
  Framework::FrameworkEntry::AddComponent<QZ::QZConfigComponent>();  // developer log lines off
  UseStrategy(1);
  double red = 0.0, ingots = 0.0;  // the balances the replies account for
  size_t withdrawals = 0;
  auto noneNegative = [](const auto& reply) {
    // A reply without an asset list counts as an empty list and passes.
    for (const auto& stock : reply.getAssetList.value_or(std::vector<QZNormalAssetStockData>{}))
      if (stock.getAssetAmount < 0.0) return false;
    return true;
  };
  for (int i = 0; i < 100'000; ++i) {
    const int kind = Engine::Random::Range(0, 10);
    if (kind < 5) {
      // Amounts start at -5 and go in steps of 0.25, so the tally gets negative, zero and
      // fractional claims. Zero is accepted, below zero refused.
      const double amount = Engine::Random::Range(-20, 200) / 4.0;
      const auto reply = Mission("Claim", amount);
      ASSERT_EQ(reply.ret, amount >= 0) << amount;
      if (reply.ret) red += reply.getDeltaAmount;
      ASSERT_TRUE(noneNegative(reply)) << i;
    } else if (kind < 7) {
      const auto reply = Mission(Engine::Random::Range(0, 2) == 0 ? "Daily3" : "Diy");
      // No check on ret here, since a limit reached earlier may refuse the run. Daily3 pays 红包 and
      // Diy 元宝, so the asset name picks the tally.
      if (reply.ret) (reply.getAssetName == "红包" ? red : ingots) += reply.getDeltaAmount;
      ASSERT_TRUE(noneNegative(reply)) << i;
    } else if (kind < 9 || Engine::Random::Range(0, 1000) != 0) {
      const double amount = Engine::Random::Range(-10, 60);
      // An exchange of 0 moves the task's own 100, so the balance must cover 100 and not 0.
      const double moved = amount == 0 ? 100.0 : amount;
      const auto reply = Exchange(amount);
      ASSERT_EQ(reply.ret, amount >= 0 && red >= moved) << amount << " " << red;
      if (reply.ret) {
        red -= moved;
        ingots += moved;
      }
      ASSERT_TRUE(noneNegative(reply)) << i;
    } else {
      // The second random draw keeps withdrawals rare: each takes 1000, while a claim adds at most
      // 50.
      const auto reply = Withdraw();
      ASSERT_EQ(reply.ret, red >= 1000.0) << red;
      if (reply.ret) {
        red -= 1000.0;
        ++withdrawals;
      }
      ASSERT_TRUE(noneNegative(reply)) << i;
    }
    if (i % 1000 == 999) {
      // The clock moves 7 hours per thousand rounds: round 999 adds 0 hours, round 1999 adds 7,
      // and the last adds 693, nearly 29 days.
      SetTime(Utc(2026, 3, 11, 4) + std::chrono::hours(7 * (i / 1000)));  // days and weeks go by
      // Repeated additions of random shares round, so the allowed difference grows with the
      // balance and is 1e-6 below a balance of 1.
      ASSERT_NEAR(Balance("红包"), red, 1e-6 * std::max(1.0, red)) << i;
      ASSERT_NEAR(Balance("元宝"), ingots, 1e-6 * std::max(1.0, ingots)) << i;
    }
  }
  EXPECT_EQ(Local().GetNormalAssetsInfoData().getWithdrawRecords->size(), withdrawals);
  // Without a successful withdrawal the size check above would compare 0 with 0 and prove nothing.
  EXPECT_GT(withdrawals, 0u);
}

}  // namespace
