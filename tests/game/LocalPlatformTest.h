/*
 * Drives the local reward platform through the same JSON calls the game makes. Send is the common
 * path: it names the call, passes it on and returns the reply's text; Ask parses that text, and
 * the named calls build on these two. Balance and SetBalance go round the calls and work on the
 * stored asset record.
 */
#pragma once

#include <string>

#include "ManagerTest.h"
#include "game/platform/LocalSDKManger.h"
#include "game/startup/tables/QZLocalAssetInfo.h"
#include "game/startup/tables/QZLocalExchangeInfo.h"
#include "game/startup/tables/QZLocalMissionInfo.h"
#include "game/startup/tables/QZLocalPiggyBankInfo.h"
#include "game/startup/tables/QZLocalStrategyInfo.h"
#include "game/startup/tables/QZLocalWithdrawalInfo.h"
#include "runtime/clock/QZTimeUtils.h"

namespace Testing {

// The local reward platform over small tables: two strategies, red packets
// and ingots, one exchange, one piggy bank fed by "Claim", one withdrawal.
class LocalPlatformTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    Table<QZ::Main::QZLocalStrategyInfo>("\t1\tA\t1\t0\n\t2\tB\t2\t1\n");
    Table<QZ::Main::QZLocalMissionInfo>(
        "\t1\tDaily3\tDaily\t红包\t3,3\t1,1\t50,50\t1,1\t1,1\n"
        "\t2\tWeekly1\tWeekly\t红包\t1,1\t2,2\t10,10\t1,1\t1,1\n"
        "\t3\tClaim\tClaim\t红包\t99999,99999\t4,4\t0,0\t2,2\t1,1\n"
        "\t4\tDiy\tDiy\t元宝\t5,5\t3,3\t100,100\t3,3\t1,1\n"
        "\t5\tOdd\tOdd\t元宝\t5,5\t3,3\t0.3,0.3\t9,9\t1,1\n"
        "\t6\tBox\tBox\t宝箱\t5,5\t3,3\t1,1\t1,1\t1,1\n"
        "\t7\tZero\tZero\t红包\t0,0\t4,4\t1,1\t1,1\t1,1\n");
    // Strategy 2 reads the second value of a comma pair, so its 红包 exchange rate is 100.
    Table<QZ::Main::QZLocalAssetInfo>("\t1\t红包\t2,100\n\t2\t元宝\t1,1\n");
    Table<QZ::Main::QZLocalExchangeInfo>("\t1\tLuckyExchange\t红包\t100\t元宝\t100\n");
    Table<QZ::Main::QZLocalPiggyBankInfo>("\t1\t1\tSave pot\t0\t红包\t10000\tClaim\n");
    Table<QZ::Main::QZLocalWithdrawalInfo>("\t1\tFirstWithdraw\tFirst\t10\t1000\t1\t红包\t3\tTrue\t1\tID\tIDR\n");
    SetTime(Utc(2026, 3, 11, 4));  // Wednesday 12:00 UTC+8
    Local().Init();
  }

  static QZ::Main::LocalSDKManger& Local() { return QZ::Main::LocalSDKManger::Instance(); }

  // CheckNowTime follows the clock change so that QZTimeUtils takes up the new time.
  void SetTime(std::chrono::system_clock::time_point utc) {
    clock->SetUtcNow(utc);
    QZ::QZTimeUtils::CheckNowTime();
  }

  // Sends one call; the reply's JSON, or "" when none came.
  std::string Send(QZ::Record::Json call) {
    // The counter makes names unique, as in doMission_3. Callbacks are kept by name, and an
    // unanswered one stays behind, so a reused name could meet it.
    call["callBackName"] = call.value("executeName", std::string{}) + "_" + std::to_string(++calls_);
    std::string reply;
    // The callback writes to a local variable, so the reply has to come before CustomMethod
    // returns.
    Local().CustomMethod(call.dump(), [&](const std::string& text) { reply = text; });
    return reply;
  }
  // A missing or unreadable reply fails the test without stopping it; the caller then gets
  // whatever was read into a default Reply.
  template <class Reply>
  Reply Ask(QZ::Record::Json call) {
    Reply reply;
    const std::string text = Send(std::move(call));
    EXPECT_FALSE(text.empty()) << "no reply";
    EXPECT_TRUE(QZ::Record::ReadText(reply, text, QZ::Record::Mapping::Mapper)) << text;
    return reply;
  }

  void UseStrategy(int id) { Send({{"executeName", "changerStrategyId"}, {"strategyId", std::to_string(id)}}); }

  QZ::Main::QZNormalMissionResultData Mission(const std::string& id, double amount = 0.0) {
    return Ask<QZ::Main::QZNormalMissionResultData>({{"executeName", "doMission"}, {"missionId", id}, {"amount", amount}});
  }
  QZ::Main::QZNormalTransformResultData Exchange(double amount) {
    return Ask<QZ::Main::QZNormalTransformResultData>(
        {{"executeName", "transform"}, {"missionId", "LuckyExchange"}, {"amount", amount}});
  }
  QZ::Main::QZNormalMissionResultData Withdraw(const std::string& id = "FirstWithdraw") {
    return Ask<QZ::Main::QZNormalMissionResultData>({{"executeName", "withdrawNew"}, {"missionId", id}});
  }
  // Returns -1 for an asset missing from the record, apart from an empty balance of 0.
  double Balance(const std::string& asset) {
    auto info = Local().GetNormalAssetsInfoData();
    const auto* stock = QZ::Main::LocalSDKManger::getNormalAssetStockData(info, asset);
    return stock == nullptr ? -1.0 : stock->getAssetAmount;
  }
  // The asset must be in the record, since the lookup gives null otherwise. The change is made on
  // a copy and counts once it is saved.
  void SetBalance(const std::string& asset, double amount) {
    auto info = Local().GetNormalAssetsInfoData();
    QZ::Main::LocalSDKManger::getNormalAssetStockData(info, asset)->getAssetAmount = amount;
    Local().SaveAssetsInfoData(info);
  }

 private:
  int calls_ = 0;
};

}  // namespace Testing
