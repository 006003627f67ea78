// Facts about the shipped table content that the readers rely on and that no
// single row can check: weights that add up to 1 in single precision, every
// mission the game claims present in the local strategy, damped missions
// paid with the claimed amount, every form and sound id present.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "framework/datatable/DataTableComponent.h"
#include "game/startup/tables/QZDataTableTypes.h"
#include "support/ContentDir.h"
#include "support/EngineTest.h"
#include "TableTestSupport.h"

namespace {

using namespace TableTesting;

// kFixedPrize and kClaimedAmount are values of a mission's PrizeType, while kUnlimited is compared
// with its FrequencyType. The two columns number their values separately, so the constants are not
// one enumeration.
constexpr int kFixedPrize = 1;
constexpr int kClaimedAmount = 2;
constexpr int kUnlimited = 4;

// Missions that the game's features claim or test on the local account.
const std::vector<std::string> kClaimedMissions = {
    "PassStage", "Arrive",      "LuckyCoin", "LuckyCoinAd", "Slot",        "FlyRdp",       "LuckyGuess",
    "OnLine",    "OnLineAd",    "Bubble",    "LuckyBox",    "LuckyBoxAd",  "DailyMission", "DailyMissionAd",
    "Achievement", "AchievementAd", "GiveBack", "ProgressAdd", "SignIn1",  "SignIn2",      "SignIn3",
    "SignIn4",   "SignIn5",     "SignIn6",   "SignIn7",     "FirstGame",   "CoinReward"};

// The mission columns of RewardDampInfo: the game damps these amounts and
// claims the damped amount, so the platform must pay what the claim brings.
const std::vector<std::string> kDampedMissions = {
    "FlyRdp",   "DailyMission", "DailyMissionAd", "Achievement", "AchievementAd", "OnLine",  "OnLineAd", "LuckyCoin",
    "LuckyCoinAd", "LuckyBox",  "LuckyBoxAd",     "PassStage",   "ProgressAdd",   "Arrive",  "Slot"};

// Each id must occur as a MissionId in the withdrawal table. The check runs in that direction
// only, so the table may hold further tasks.
const std::vector<std::string> kWithdrawTasks = {"FirstWithdraw", "Redwithdraw02", "Redwithdraw03", "Redwithdraw04",
                                                 "PiggyBankWithdraw1", "PiggyBankWithdraw2"};

// The range holds 52 ids and three are left out, which gives 49. The form test also compares this
// count with the number of table rows, so adding or removing a form row means changing this list
// too.
std::vector<int> FormIds() {
  std::vector<int> ids;
  for (int id = 10000; id <= 10051; ++id) {
    if (id != 10021 && id != 10029 && id != 10030) ids.push_back(id);
  }
  return ids;
}

// 36 ids plus 6 gives 42. Unlike the forms, the sound table is not compared by size, so rows with
// other ids pass unnoticed.
std::vector<int> SoundIds() {
  std::vector<int> ids;
  for (int id = 1; id <= 36; ++id) ids.push_back(id);
  for (int id = 2006; id <= 2011; ++id) ids.push_back(id);
  return ids;
}

std::filesystem::path TextTableDir() { return Testing::ContentDir() / "DataTables" / "Txt"; }

// Running sum in single precision, as the weighted draws add the weights.
float RunningSum(const std::vector<float>& weights) {
  // The sum has to stay a float and follow row order, because rounding depends on both. Ten
  // weights of 0.1f, for instance, add up to slightly more than 1.0f in single precision, which a
  // sum in double followed by rounding could hide.
  float sum = 0.0f;
  for (float w : weights) sum += w;
  return sum;
}

class TableContentTest : public Testing::EngineTest {
 protected:
  // Parses the text file of every registered table into tables_ before each test, so the tests can
  // follow references from one table to another.
  void SetUp() override {
    Testing::EngineTest::SetUp();
    std::vector<std::string> failed;
    // The row class R and the index arrive together and must belong to the same table: the file
    // name is taken from entry index of All(), while the table is created for R.
    ForEachRowType([&]<class R>(size_t index) {
      const std::string name(QZDataTableTypes::All()[index].tableName);
      // Binary mode hands the parser the line ends exactly as stored. A file that cannot be opened
      // yields an empty text here rather than an error of its own.
      std::ifstream in(TextTableDir() / (name + ".txt"), std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // Names are collected instead of asserted on the spot, so that one run lists all tables that
      // failed. A fatal assertion inside the lambda would leave only the lambda.
      if (!tables_.CreateDataTable<R>()->ParseData(text)) failed.push_back(name);
    });
    // A fatal failure in SetUp makes gtest skip the test body, so the tests never read tables that
    // are only partly loaded.
    ASSERT_EQ(failed, std::vector<std::string>{}) << "tables that did not load";
  }

  // Returns a list of pointers to rows that belong to tables_. They are good for the length of a
  // test, because the fixture holds the tables until the test has ended.
  template <class R>
  std::vector<const R*> Rows() const {
    return tables_.GetDataTable<R>()->GetAllDataRows();
  }

  // Finds a mission by its text id rather than by row id. Callers compare the result with nullptr
  // before using it, which is how an id without a row shows up.
  const QZLocalMissionInfo* Mission(const std::string& id) const {
    return tables_.GetDataTable<QZLocalMissionInfo>()->GetDataRow(
        [&](const QZLocalMissionInfo& row) { return row.MissionId == id; });
  }

  Framework::DataTableComponent tables_;
};

// The sums are compared exactly, not with a tolerance. A draw looks for the first row whose
// running sum reaches a number that may be as high as 1, so a total just under 1 would leave the
// highest draws without a row.
TEST_F(TableContentTest, WeightedDrawsAlwaysFindARow) {
  std::vector<float> online, local;
  for (const auto* row : Rows<QZAiLevelInfo>()) {
    online.push_back(row->OnlineProbability);
    local.push_back(row->LocalProbability);
  }
  EXPECT_EQ(RunningSum(online), 1.0f);
  EXPECT_EQ(RunningSum(local), 1.0f);
  // Fatal, so that back() is not called on an empty list. The stage check further down takes the
  // last row's Level as the highest level, which holds only while the rows stay in this order.
  ASSERT_EQ(Rows<QZAiLevelInfo>().size(), 6u);
  EXPECT_EQ(Rows<QZAiLevelInfo>().back()->Level, 6);

  std::vector<float> finish;
  for (const auto* row : Rows<QZChessFinishRewardInfo>()) finish.push_back(row->Probability);
  EXPECT_GE(finish.size(), 3u);
  EXPECT_EQ(RunningSum(finish), 1.0f);

  std::vector<float> faces;
  // A set drops duplicates, so this proves that each face occurs, not that it occurs once. Two
  // rows for one face would pass if the weights still added up to 1.
  std::set<int> nums;
  for (const auto* row : Rows<QZRollNumInfo>()) {
    faces.push_back(row->Probability);
    nums.insert(row->Num);
  }
  EXPECT_EQ(nums, (std::set<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(RunningSum(faces), 1.0f);

  // The rows are read as ten consecutive wheels of eight slots, so row order matters. Round index
  // 1 covers rows 8 to 15, and the last access is wheel[79], hence the fatal size check.
  const auto wheel = Rows<QZTurntableInfo>();
  ASSERT_EQ(wheel.size(), 80u);
  for (size_t round = 0; round < 10; ++round) {
    std::vector<float> rates;
    for (size_t slot = 0; slot < 8; ++slot) rates.push_back(wheel[8 * round + slot]->Rate);
    EXPECT_EQ(RunningSum(rates), 1.0f) << "wheel round " << round + 1;
  }
}

// Gathers mission ids from the fixed list, the task table and the wheel, then follows each one to
// its mission row and from there to the asset it pays. An id gathered twice is merely checked
// twice.
TEST_F(TableContentTest, EveryClaimedMissionIsInTheLocalStrategy) {
  std::set<std::string> assets;
  for (const auto* row : Rows<QZLocalAssetInfo>()) assets.insert(row->AssetName);

  std::vector<std::string> claimed = kClaimedMissions;
  for (const auto* row : Rows<QZTaskInfo>()) {
    claimed.push_back(row->NormalMissionId);
    claimed.push_back(row->AdMissionId);
  }
  for (const auto* row : Rows<QZTurntableInfo>()) {
    // Only slots of Type 0 contribute their WithdrawID as a mission to claim; the ids of other
    // slots are not looked up here.
    if (row->Type == 0) claimed.push_back(row->WithdrawID);
  }
  for (const auto& id : claimed) {
    const auto* mission = Mission(id);
    ASSERT_NE(mission, nullptr) << id;
    EXPECT_TRUE(assets.count(mission->AssetName)) << id << " pays " << mission->AssetName;
    // Frequency, FrequencyType and PrizeType are parallel lists read at the same position. The
    // loop is bounded by Frequency, so the other two must be at least as long.
    for (size_t s = 0; s < mission->Frequency.size(); ++s) {
      EXPECT_GE(mission->Frequency[s], 1) << id;
      // The game's cached progress counts every claim, also of unlimited missions.
      if (mission->FrequencyType[s] == kUnlimited) {
        EXPECT_GE(mission->Frequency[s], 1000) << id;
      }
      EXPECT_TRUE(mission->PrizeType[s] == kFixedPrize || mission->PrizeType[s] == kClaimedAmount) << id;
    }
  }
  for (const auto& id : kDampedMissions) {
    const auto* mission = Mission(id);
    ASSERT_NE(mission, nullptr) << id;
    for (int type : mission->PrizeType) EXPECT_EQ(type, kClaimedAmount) << id << " would ignore its damped amount";
  }
}

// The withdrawal table sits in the middle: the fixed task list and the cash-out rows must name its
// missions, and its own rows must name assets that exist.
TEST_F(TableContentTest, CashOutExchangeAndWithdrawTasksFitTogether) {
  std::set<std::string> assets;
  for (const auto* row : Rows<QZLocalAssetInfo>()) assets.insert(row->AssetName);
  std::set<std::string> tasks;
  for (const auto* row : Rows<QZLocalWithdrawalInfo>()) {
    tasks.insert(row->MissionId);
    EXPECT_TRUE(assets.count(row->AssetName)) << row->MissionId;
  }
  for (const auto& id : kWithdrawTasks) EXPECT_TRUE(tasks.count(id)) << id;
  for (const auto* row : Rows<QZGetCashInfo>()) EXPECT_TRUE(tasks.count(row->WithdrawID)) << row->WithdrawID;
  EXPECT_EQ(Rows<QZGetCashInfo>().size(), 4u);

  const auto exchanges = Rows<QZLocalExchangeInfo>();
  ASSERT_FALSE(exchanges.empty());
  EXPECT_EQ(exchanges.front()->ExchangeId, "LuckyExchange");  // the stake calls take the first task
  EXPECT_TRUE(assets.count(exchanges.front()->OriginAssetName));
  EXPECT_TRUE(assets.count(exchanges.front()->ExchangeAssetName));
  EXPECT_TRUE(assets.count("红包"));
}

// Checks each country's column by itself. Bands must follow on without gap or overlap in whole
// numbers: a band ending at 999 needs a next band starting at 1000. A Max of 0 means open-ended
// and is expected in the last row.
TEST_F(TableContentTest, DampingBandsCoverEveryBalanceOnce) {
  const auto bands = Rows<QZRewardDampInfo>();
  ASSERT_FALSE(bands.empty());
  for (size_t country = 0; country < 3; ++country) {
    EXPECT_EQ(bands.front()->Min[country], 0);
    EXPECT_EQ(bands.back()->Max[country], 0) << "the last band has no upper bound";
    for (size_t i = 0; i + 1 < bands.size(); ++i) {
      EXPECT_EQ(bands[i]->Max[country] + 1, bands[i + 1]->Min[country]) << "band " << i + 1 << " country " << country;
    }
  }
}

// The type sets are compared for equality, so an additional type fails just as a missing one does.
TEST_F(TableContentTest, TablesHoldWhatTheirReadersCount) {
  std::set<int> taskTypes;
  for (const auto* row : Rows<QZTaskInfo>()) taskTypes.insert(row->Type);
  EXPECT_EQ(taskTypes, (std::set<int>{1, 2, 3, 4, 5, 6}));

  std::set<int> achieveTypes;
  for (const auto* row : Rows<QZAchieveInfo>()) achieveTypes.insert(row->Type);
  EXPECT_EQ(achieveTypes, (std::set<int>{1, 2, 3, 4}));

  std::set<int> emojiEvents;
  for (const auto* row : Rows<QZEmojiInfo>()) emojiEvents.insert(row->EventType);
  EXPECT_EQ(emojiEvents, (std::set<int>{1, 2, 3, 4, 5}));

  const auto levels = Rows<QZLevelInfo>();
  ASSERT_EQ(levels.size(), 50u);
  // Strictly greater, so two levels with equal Exp fail. Index i is zero-based, which is why the
  // message adds 1.
  for (size_t i = 1; i < levels.size(); ++i) EXPECT_GT(levels[i]->Exp, levels[i - 1]->Exp) << "level " << i + 1;

  const auto stages = Rows<QZStageInfo>();
  EXPECT_GE(stages.size(), 20u);
  const int maxAiLevel = Rows<QZAiLevelInfo>().back()->Level;
  for (const auto* stage : stages) {
    for (int level : stage->AiLevels) EXPECT_TRUE(level >= 1 && level <= maxAiLevel) << "stage " << stage->Id();
  }

  EXPECT_GE(Rows<QZNameInfo>().size(), 30u);
  EXPECT_NE(tables_.GetDataTable<QZRankingRewardInfo>()->GetDataRow(
                [](const QZRankingRewardInfo& row) { return row.Ranking == 1; }),
            nullptr);
}

TEST_F(TableContentTest, EveryFormAndSoundIdHasARow) {
  const auto* forms = tables_.GetDataTable<QZUIFormInfo>();
  std::set<std::string> assets;
  for (int id : FormIds()) {
    const auto* row = forms->GetDataRow(id);
    ASSERT_NE(row, nullptr) << "form " << id;
    // insert() reports false in second when the name is already in the set, which reveals two
    // forms sharing one asset.
    EXPECT_TRUE(assets.insert(row->AssetName).second) << row->AssetName << " is used twice";
  }
  // Since each listed id was found above, equal counts mean that the table has no form outside the
  // list.
  EXPECT_EQ(forms->GetAllDataRows().size(), FormIds().size());

  const auto* sounds = tables_.GetDataTable<QZSoundInfo>();
  for (int id : SoundIds()) {
    const auto* row = sounds->GetDataRow(id);
    ASSERT_NE(row, nullptr) << "sound " << id;
    EXPECT_TRUE(row->Type == 1 || row->Type == 2) << "sound " << id << " would never play";
  }
}

}  // namespace
