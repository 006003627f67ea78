/*
 * Tests GetCashManager without any form: the order of tasks, the counting of paid records, the
 * building of tiers, the merging of record lines, lookups, money texts and the withdrawal itself.
 * Small builders make tasks and records, which tests store through the setters for the local or
 * the platform account; storing also brings tiers and lines up to date, and these are read back
 * from public members. The last two tests send withdrawals, one through the local reward platform
 * and one through the fake phone host, and check that balance, profile, notices and reports follow
 * the answer.
 */
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "PlatformBridgeTest.h"
#include "framework/utility/CultureInfo.h"
#include "game/economy/AssetManager.h"
#include "game/economy/FastWithdrawalManager.h"
#include "game/economy/GetCashManager.h"
#include "game/match/PlayerManager.h"
#include "game/startup/RegionInfoManager.h"
#include "game/startup/ui/ConfirmFormData.h"
#include "game/startup/ui/GameForms.h"

namespace {

using namespace QZ::Main;

// The defaults give tasks the same reward, so in the order tests the id alone decides. The
// frequency is the number of paid withdrawals a task allows.
QZNormalStrategyWithdrawTaskData Task(const std::string& id, double reward = 10, double cost = 100, int frequency = 1) {
  QZNormalStrategyWithdrawTaskData task;
  task.getId = id;
  task.getRewardAmount = reward;
  task.getCostAssets = cost;
  task.getFrequency = frequency;
  return task;
}

// In these tests status 100 is a paid record and 3 a refused one. The default day is the one the
// record counting test sets as today.
QZStrategyWithdrawRecordData Record(const std::string& id, const std::string& task, int status,
                                    const std::string& day = "2026-03-11 09:00:00") {
  QZStrategyWithdrawRecordData record;
  record.getId = id;
  record.getWithdrawTaskId = task;
  record.getStatus = status;
  record.getCashAmount = 10;
  record.getRequestDay = day;
  return record;
}

QZNormalAssetsInfoData Info(std::vector<QZStrategyWithdrawRecordData> records) {
  QZNormalAssetsInfoData info;
  info.getWithdrawRecords = std::move(records);
  return info;
}

// The cash-out manager over a GetCashInfo table of the four tiers, on the
// local reward platform of the bridge fixture (one withdraw task,
// "FirstWithdraw", costing 1000 red packets); notices it opens are recorded.
class CashOutManagerTest : public Testing::PlatformBridgeTest {
 protected:
  void SetUp() override {
    PlatformBridgeTest::SetUp();
    // One row for each tier id. Redwithdraw05 has none, which the tier test uses to show that such
    // a task is not offered.
    Table<QZGetCashInfo>(
        "\t1\tFirstWithdraw\t0\n\t2\tRedwithdraw02\t10\n\t3\tRedwithdraw03\t10\n\t4\tRedwithdraw04\t10\n");
    // Requests for other forms are dropped, so the list holds confirm dialogs only.
    GameForms::Instance().opener = [this](UIFormId id, std::any data, UiFormOpenType) {
      if (id == UIFormId::QZConfirmForm) notices.push_back(std::any_cast<ConfirmFormData>(data).Content);
    };
    UseStrategy(1);
  }

  static GetCashManager& Cash() { return GetCashManager::Instance(); }
  static void Country(const char* code) { RegionInfoManager::Instance().SetCountryName(code); }

  std::vector<std::string> notices;
};

TEST_F(CashOutManagerTest, CashComparerOrdersByAmountThenRedWithdrawNumberThenText) {
  struct Case {
    QZNormalStrategyWithdrawTaskData x, y;
    int expected;
  };
  const Case cases[] = {
      {Task("B", 5), Task("A", 10), -1},                         // the smaller amount first
      {Task("A2"), Task("A10"), 1},                              // same amount: by text, A10 first
      {Task("RedWithdraw2"), Task("RedWithdraw10"), -1},         // by the number after "RedWithdraw"
      {Task("Redwithdraw10"), Task("Redwithdraw02"), 1},         // the tier ids do not hold the mark
      {Task("RedWithdrawX"), Task("RedWithdraw2"), 1},           // no number: by text
      {Task("RedWithdraw3"), Task("RedWithdraw3"), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetCashManager::CashComparer(c.x, c.y), c.expected) << TextOf(c.x.getId) << " " << TextOf(c.y.getId);
    // Swapping the two tasks must flip the sign. A comparer that broke this rule could not be used
    // for sorting.
    EXPECT_EQ(GetCashManager::CashComparer(c.y, c.x), -c.expected) << TextOf(c.y.getId) << " " << TextOf(c.x.getId);
  }

  // The list is sorted as it is stored: the reward of 1 comes first and that of 50 last, and
  // between them the two tasks worth 10 go by number, 2 before 10.
  Cash().SetGetWithdrawTaskList({Task("RedWithdraw10"), Task("Big", 50), Task("RedWithdraw2"), Task("Cheap", 1)});
  std::vector<std::string> order;
  for (const auto& task : Cash().GetWithdrawTaskList()) order.push_back(TextOf(task.getId));
  EXPECT_EQ(order, (std::vector<std::string>{"Cheap", "RedWithdraw2", "RedWithdraw10", "Big"}));

  // Numbers and texts can order in a circle (2 < 10 by number, 10 < 1X <
  // 2 by text): sorting many such tasks keeps every one of them.
  std::vector<QZNormalStrategyWithdrawTaskData> circle;
  // 60 rounds of 3 ids make 180 tasks. Such a circle is no strict weak ordering, and std::sort has
  // undefined behaviour with one, so the manager has to sort in a way that stands it. The test
  // asks for no particular order, only for the full count.
  for (int i = 0; i < 60; ++i) {
    for (const char* id : {"RedWithdraw2", "RedWithdraw10", "RedWithdraw1X"}) circle.push_back(Task(id));
  }
  Cash().SetGetWithdrawTaskList(circle);
  EXPECT_EQ(Cash().GetWithdrawTaskList().size(), circle.size());
}

TEST_F(CashOutManagerTest, HadWithdrawCountsOnlyPaidRecordsOfTheTaskAndTodayWhenAsked) {
  SetTime(Utc(2026, 3, 11, 4));  // 12:00 on 2026-03-11 in UTC+8
  EXPECT_FALSE(Cash().HadWithdraw("Redwithdraw03", false, true)) << "no asset info yet";
  // The frequency of 2 is what the remaining times below are counted from.
  Cash().SetLocalGetWithdrawTaskList({Task("Redwithdraw03", 10, 100, 2)});
  Cash().SetLocalNormalAssetsInfoData(Info({Record("1", "Redwithdraw03", 100, "2026-03-10 09:00:00"),
                                            Record("2", "Redwithdraw03", 3), Record("3", "Other", 100)}));
  struct Case {
    const char* task;
    bool isToday;
    bool had;
    int times;
  };
  const Case cases[] = {
      {"Redwithdraw03", false, true, 1},  // the paid record of yesterday
      {"Redwithdraw03", true, false, 0},  // today only the refused one
      {"Other", true, true, 1},
      {"Missing", false, false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cash().HadWithdraw(c.task, c.isToday, true), c.had) << c.task << " today " << c.isToday;
    EXPECT_EQ(Cash().WithdrawTime(c.task, c.isToday, true), c.times) << c.task << " today " << c.isToday;
  }
  // Without a task id the paid records of all tasks count: records 1 and 3 give 2, and only record
  // 3 is from today.
  EXPECT_EQ(Cash().WithdrawTime(false, true), 2);
  EXPECT_EQ(Cash().WithdrawTime(true, true), 1);
  EXPECT_FALSE(Cash().HadWithdraw("Redwithdraw03", false, false)) << "the platform account has no records";

  // 2 allowed less 1 paid leaves 1. The refused record uses up nothing.
  EXPECT_EQ(Cash().GetRemainTimesByWithdraw("Redwithdraw03", false, true), 1);
  EXPECT_EQ(Cash().GetRemainTimesByWithdraw("Other", false, true), 0) << "a task the account does not have";
  Cash().SetLocalNormalAssetsInfoData(Info({Record("4", "Redwithdraw03", 100), Record("5", "Redwithdraw03", 100),
                                            Record("6", "Redwithdraw03", 100)}));
  // Three paid records against a frequency of 2 would give -1, so the result stops at 0.
  EXPECT_EQ(Cash().GetRemainTimesByWithdraw("Redwithdraw03", false, true), 0) << "more paid than allowed";

  // "FirstWithdraw" follows the profile's flag, whatever the records say.
  Cash().SetLocalNormalAssetsInfoData(Info({Record("7", "FirstWithdraw", 100)}));
  // The account holds a paid record for this task, and the answer is still no, because the
  // profile's flag has not been set.
  EXPECT_FALSE(Cash().HadWithdraw("FirstWithdraw", false, true));
  PlayerManager::Instance().UpdateGameServerByWithdraw();
  // The flag belongs to the profile, so it also answers for today and for the platform account,
  // which holds no record.
  EXPECT_TRUE(Cash().HadWithdraw("FirstWithdraw", true, false));
}

TEST_F(CashOutManagerTest, TiersComeFromLocalTasksWithRowsAndFollowTheRecords) {
  // Redwithdraw02 is missing from the local list and is given to the platform account below, so it
  // would show up as a second entry in cashItems1 if platform tasks built tiers.
  Cash().SetLocalGetWithdrawTaskList({Task("Redwithdraw03", 1000), Task("FirstWithdraw", 5), Task("Redwithdraw04")});
  Cash().SetGetWithdrawTaskList({Task("Redwithdraw02")});  // the platform's tasks build no tier
  ASSERT_EQ(Cash().cashItems1.size(), 1u) << "Indonesia without Redwithdraw02";
  EXPECT_EQ(Cash().cashItems1[0].WithdrawData.getId, "FirstWithdraw");
  // The money shown for a tier is the reward of its task.
  EXPECT_EQ(Cash().cashItems1[0].Money, 5);
  ASSERT_EQ(Cash().cashItems2.size(), 1u);
  ASSERT_EQ(Cash().cashItems3.size(), 1u);

  // A refused record leaves the tier open and a paid one marks it as withdrawn. Storing records
  // updates the existing tiers, so the tasks need not be stored again.
  for (const auto& [status, expected] : {std::pair{3, GetCashStatus::NoGetCash}, {100, GetCashStatus::HaveGetCash}}) {
    Cash().SetLocalNormalAssetsInfoData(Info({Record("r" + std::to_string(status), "Redwithdraw03", status)}));
    EXPECT_EQ(Cash().cashItems2[0].CashStatus, expected) << "status " << status;
  }
  // The paid record belongs to Redwithdraw03, so the tier of Redwithdraw04 stays open.
  EXPECT_EQ(Cash().cashItems3[0].CashStatus, GetCashStatus::NoGetCash);

  // A task without a GetCashInfo row is never offered.
  Cash().SetLocalGetWithdrawTaskList({Task("FirstWithdraw"), Task("Redwithdraw05")});
  EXPECT_TRUE(Cash().cashItems3.empty());
}

TEST_F(CashOutManagerTest, RecordLinesOfBothAccountsMergeByIdAndStay) {
  // Record "a" is in both accounts: first in the platform's list and second in the local one, with
  // another status and a later day.
  Cash().SetNormalAssetsInfoData(Info({Record("a", "T", 3), Record("b", "T", 100)}));
  Cash().SetLocalNormalAssetsInfoData(Info({Record("c", "T", 100), Record("a", "T", 100, "2026-03-12 10:00:00")}));
  // An empty list stored over the local records must not take their lines away.
  Cash().SetLocalNormalAssetsInfoData(Info({}));
  ASSERT_EQ(Cash().cashRecordItems.size(), 3u) << "lines are never removed";
  const GetCashRecordModel& a = Cash().cashRecordItems.at("a");
  // The second account has "a" at position 1, yet the line keeps the 0 from its first sighting.
  EXPECT_EQ(a.Index, 0) << "position when first seen";
  EXPECT_EQ(a.Date, "2026-03-12 10:00:00") << "refreshed by the account stored last";
  EXPECT_EQ(a.Data.getStatus, 3) << "the record itself stays the first one";
  EXPECT_EQ(Cash().cashRecordItems.at("c").Index, 0);
  EXPECT_EQ(Cash().cashRecordItems.at("b").Index, 1);
  // Arrival runs on across both accounts and counts new lines only: "a" gets 0, "b" 1 and "c" 2.
  // Seeing "a" again uses up no number, so Arrival is unique where Index is not.
  EXPECT_EQ(a.Arrival, 0u);
  EXPECT_EQ(Cash().cashRecordItems.at("b").Arrival, 1u);
  EXPECT_EQ(Cash().cashRecordItems.at("c").Arrival, 2u);
}

TEST_F(CashOutManagerTest, AMissingBigTierIsALoggedZeroForEveryCountry) {
  Cash().SetLocalGetWithdrawTaskList({Task("FirstWithdraw")});
  for (const char* code : {"ID", "IN", "US", "BR"}) {
    Country(code);
    EXPECT_EQ(Cash().GetCurBigWithdrawtCostAssets(), 0.0) << code;
  }
  // One error for each of the four countries: the lookup answers 0 but does not hide that the tier
  // is missing.
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "big cash-out tier"), 4);

  Cash().SetLocalGetWithdrawTaskList(
      {Task("FirstWithdraw", 1, 10), Task("Redwithdraw02", 2, 20), Task("Redwithdraw03", 3, 30),
       Task("Redwithdraw04", 4, 40)});
  // Each tier has its own cost, so the number tells which one was picked: Redwithdraw02 for ID,
  // Redwithdraw03 for IN, and Redwithdraw04 for both US and BR.
  const std::pair<const char*, double> costs[] = {{"ID", 20}, {"IN", 30}, {"US", 40}, {"BR", 40}};
  for (const auto& [code, cost] : costs) {
    Country(code);
    EXPECT_EQ(Cash().GetCurBigWithdrawtCostAssets(), cost) << code;
  }
}

// A missing rate reads as 1, which leaves an amount unchanged whether it is multiplied or divided,
// while a missing asset counts as 0.
TEST_F(CashOutManagerTest, LookupsFallBackWithoutTheirLists) {
  EXPECT_EQ(Cash().ExchangeRata("红包", true), 1.0) << "before any strategy config";
  EXPECT_EQ(Cash().GetAssetCount("红包", true), 0.0);
  EXPECT_EQ(Cash().GetExchangeTaskData(true), nullptr);
  // Only the local list is filled, so the same asset asked for on the platform account still falls
  // back to 1, and so does an asset that is not in the list.
  Cash().LocalGetStrategyAssetList = {QZStrategyAssetData{std::string("红包"), 100.0}};
  EXPECT_EQ(Cash().ExchangeRata("红包", true), 100.0);
  EXPECT_EQ(Cash().ExchangeRata("coin", true), 1.0);
  EXPECT_EQ(Cash().ExchangeRata("红包", false), 1.0) << "the other account";
}

TEST_F(CashOutManagerTest, MoneyTextTakesItsDecimalsFromTheAmountInAnyCulture) {
  struct Case {
    const char* culture;
    double money;
    const char* text;
  };
  const Case cases[] = {
      {"en-US", 5, "5"},          {"en-US", 1234.5, "1,234.5"}, {"en-US", 3.14159, "3.14"},
      {"id-ID", 5, "5"},          {"id-ID", 1234.5, "1.234,5"}, {"id-ID", 3.14159, "3,14"},
      {"en-US", 1234567, "1,234,567"},
  };
  // The current culture is shared state. It is saved and put back, or later tests would format
  // with whatever the last row had set.
  const Framework::CultureInfo saved = Framework::CultureInfo::Current();
  for (const Case& c : cases) {
    Framework::CultureInfo::SetCurrent(Framework::CultureInfo::Get(c.culture));
    // The amount decides the decimals: 5 gets none, 1234.5 gets one and 3.14159 is rounded to two.
    // The culture only chooses the separators, so 1,234.5 becomes 1.234,5 in id-ID.
    EXPECT_EQ(GetCashManager::MoneyForamt(c.money), c.text) << c.culture << " " << c.money;
  }
  Framework::CultureInfo::SetCurrent(saved);
}

TEST_F(CashOutManagerTest, AWithdrawalIsSingleFlightAndBooksWhatThePlatformPaid) {
  // 1500 covers one withdrawal of 1000 and not two, so the balance at the end shows how many were
  // paid.
  SetBalance("红包", 1500);
  // Fetches the local account's tasks from the reward platform. The tier exists only once the
  // answer has arrived, hence the wait before the check.
  AssetManager::Instance().GetStrategyConfig(true, nullptr);
  RunFor(0.3);
  ASSERT_EQ(Cash().cashItems1.size(), 1u);

  // All callbacks write to this one list, so its length shows which calls were answered.
  std::vector<bool> outcomes;
  Cash().Withdraw(true, "FirstWithdraw", [&](bool ok) { outcomes.push_back(ok); }, true);
  EXPECT_TRUE(Cash().IsWithdrawing());
  Cash().Withdraw(true, "FirstWithdraw", [&](bool ok) { outcomes.push_back(ok); }, true);  // a second tap
  // A large withdrawal falls under the same guard as a plain one. Neither of the two dropped calls
  // runs its callback, so the list ends with a single entry.
  Cash().ExtremeWithdrawLarge(true, "FirstWithdraw", "n", "c", "p", [&](bool ok) { outcomes.push_back(ok); }, true);
  RunFor(0.3);
  EXPECT_EQ(outcomes, std::vector<bool>{true});
  EXPECT_FALSE(Cash().IsWithdrawing());
  // 1500 - 1000 = 500. The platform's balance and the number the game has booked must agree after
  // the payment.
  EXPECT_EQ(Balance("红包"), 500) << "one withdrawal paid";
  EXPECT_EQ(AssetManager::Instance().mLocalHongBaoNum, 500) << "the new balance is booked";
  EXPECT_TRUE(PlayerManager::Instance().UserData().mIsWithdraw);
  EXPECT_EQ(Cash().cashItems1[0].CashStatus, GetCashStatus::HaveGetCash);
  EXPECT_EQ(notices, std::vector<std::string>{"<NoKey>GetCashForm.WithdrawalTip"});

  // The next request is sent again; the platform refuses it (500 < 1000).
  Cash().Withdraw(true, "FirstWithdraw", [&](bool ok) { outcomes.push_back(ok); }, true);
  RunFor(0.3);
  EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
  EXPECT_EQ(Balance("红包"), 500);
  EXPECT_EQ(notices.back(), "<NoKey>GetCashForm.WithdrawalFail");

  // A task the account does not have sends nothing and answers at once.
  Cash().Withdraw(true, "Missing", [&](bool ok) { outcomes.push_back(ok); }, false);
  // Checked without running any time, because the callback has already been called when Withdraw
  // returns.
  EXPECT_EQ(outcomes.back(), false);
  EXPECT_FALSE(Cash().IsWithdrawing());
  EXPECT_EQ(notices.size(), 2u) << "no notice without needPopup";
}

TEST_F(CashOutManagerTest, APaidFastWithdrawalReportsInTheCountrysCurrencyAndClosesTheTrack) {
  PhoneBuild();
  StartAnalytics();
  Country("US");
  PlayerManager::Instance().SetGlobalAccount("0812", "Ana", "DANA");
  Cash().SetGetWithdrawTaskList({Task("PiggyBankWithdraw2", 150000, 0)});
  // An optional keeps "not answered yet" apart from "refused", which a plain bool could not.
  std::optional<bool> outcome;
  Cash().Withdraw(false, "PiggyBankWithdraw2", [&](bool ok) { outcome = ok; }, false);
  // The request goes out within Withdraw itself, so the host has it before any frame is run.
  const Testing::FakeHost::Call* sent = host->Last("globalWithdraw");
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->json["payeeAccount"], "0812");
  EXPECT_EQ(sent->json["walletChannel"], "DANA");
  EXPECT_EQ(logs->Count(Engine::LogType::Log, "0812"), 0) << "the payee account is never logged";

  HostAnswers("globalWithdraw",
              {{"ret", true}, {"getAssetList", {{{"getAssetName", "红包"}, {"getAssetAmount", 7}}}}});
  RunFor(0.1);
  EXPECT_EQ(outcome, true);
  // The 150000 withdrawal counts under its own event and must not be booked as the smaller one
  // too.
  EXPECT_EQ(EventCount("Cash150_Success"), 1);
  EXPECT_EQ(EventCount("Cash50_Success"), 0);
  // The fast withdrawal track advances although its form was never opened: the manager does this
  // when the withdrawal is paid.
  EXPECT_EQ(FastWithdrawalManager::Instance().UserData().WithdrawalCount, 1);
  EXPECT_TRUE(PlayerManager::Instance().UserData().mIsWithdraw);
  const Testing::FakeHost::Call* report = host->Last("reportWithDraw");
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->json["payCurrency"], "$");
  // The report carries the reward of the task, not the asset amount of 7 from the host's answer.
  EXPECT_EQ(report->json["amount"], 150000);
}

}  // namespace
