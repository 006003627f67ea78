/*
 * Checks how reply texts become records, how records turn their values into messages or decoded
 * data, and what happens to a broken record in local storage. GetCallBackResultsData yields a
 * record or nothing, so the tests look first at whether there is one and then at its fields. The
 * last test needs the local platform and its settings; the others run without a fixture.
 */
#include <gtest/gtest.h>

#include "LocalPlatformTest.h"
#include "game/platform/QZAntiAddictionResultsData.h"
#include "game/platform/QZGetInstallParamsData.h"
#include "game/platform/QZWithdrawData.h"
#include "game/platform/TvManger.h"

namespace {

using namespace QZ::Main;

// Names no field that belongs to one kind of record, so the same text can be decoded as progress
// and as user data.
constexpr const char* kBaseOnly = R"({"callBackName":"c_1","ret":true,"code":3,"msg":"m","extra":{"x":1}})";

TEST(PlatformRecords, BaseKeysAloneLeaveEveryOwnFieldAtItsDefault) {
  const auto progress = TvManger::GetCallBackResultsData<QZNormalMissionsProgressData>(kBaseOnly);
  ASSERT_TRUE(progress.has_value());
  EXPECT_EQ(progress->callBackName, "c_1");
  EXPECT_EQ(progress->code, 3);
  EXPECT_FALSE(progress->getMissionList.has_value());  // null, not empty

  const auto user = TvManger::GetCallBackResultsData<QZUserBeanData>(kBaseOnly);
  ASSERT_TRUE(user.has_value());
  EXPECT_FALSE(user->getId.has_value());
  EXPECT_FALSE(user->getWechat.has_value());
  EXPECT_EQ(user->getCreateAt, 0);

  // Unknown keys are skipped inside list rows too, and a null list stays without a value.
  const auto withdraw = TvManger::GetCallBackResultsData<QZWithdrawMissionsBeanData>(
      R"({"ret":true,"getMissions":[{"getId":"w","isFree":true,"later":"skipped"}],"getRecords":null})");
  ASSERT_TRUE(withdraw.has_value());
  EXPECT_EQ(withdraw->getMissions->at(0).getId, "w");
  EXPECT_TRUE(withdraw->getMissions->at(0).isFree);
  EXPECT_FALSE(withdraw->getRecords.has_value());

  // A wrong type for "ret" gives no record at all, not one with a default; 1 does not count as
  // true.
  EXPECT_FALSE(TvManger::GetCallBackResultsData<QZResultsData>(R"({"ret":1})").has_value());
  EXPECT_FALSE(TvManger::GetCallBackResultsData<QZResultsData>("not json").has_value());
}

TEST(PlatformRecords, WithdrawStatusTexts) {
  // 0, 6 and 99 lie right beside the known codes and must get the text for unknown.
  const std::pair<int, const char*> cases[] = {{1, "等待审核"}, {2, "审核通过"}, {3, "审核驳回"}, {4, "正在打款"},
                                               {5, "提现失败"}, {100, "提现成功"}, {0, "未知"},    {6, "未知"},
                                               {99, "未知"}};
  for (const auto& [status, text] : cases) {
    QZStrategyWithdrawRecordData record;
    record.getStatus = status;
    EXPECT_EQ(record.GetStatusMessage(), text) << status;
  }
}

TEST(PlatformRecords, ErrorMessageAndDecodedHelpers) {
  QZResultsData failed;
  failed.callBackName = "doMission_5";
  failed.code = -999;
  // An empty message keeps its label, so the text ends in "msg: ".
  EXPECT_EQ(failed.GetErrorMessage(), "call: doMission_5 code: -999, msg: ");

  QZAntiAddictionResultsData compliance;
  EXPECT_TRUE(compliance.getAgeTipsIconBytes().empty());
  // Text that cannot be decoded gives the same empty result as no icon.
  compliance.getAgeTipsIcon = "@@not base64@@";
  EXPECT_TRUE(compliance.getAgeTipsIconBytes().empty());
  compliance.getAgeTipsIcon = "aGk=";
  EXPECT_EQ(compliance.getAgeTipsIconBytes(), "hi");

  QZGetInstallParamsData params;
  EXPECT_FALSE(params.GetUid().has_value());
  // The list is absent at first, so emplace has to create it before a row can be added.
  params.param.emplace().push_back(QZDictionaryInfoData{"sourceId", "s", 0, false, 0.0});
  params.param->push_back(QZDictionaryInfoData{"uid", "u1", 0, false, 0.0});
  // With two rows of the same name the first one counts: u1, not u2.
  params.param->push_back(QZDictionaryInfoData{"uid", "u2", 0, false, 0.0});
  EXPECT_EQ(params.GetUid(), "u1");
  EXPECT_EQ(params.GetSourceId(), "s");
}

using LocalRecords = Testing::LocalPlatformTest;

TEST_F(LocalRecords, UnreadableStoredRecordIsKeptAsideAndStartsAfresh) {
  UseStrategy(1);
  // The cut-off text cannot be parsed. Reading it must give a fresh record with two assets, while
  // the raw text is kept under a second key.
  settings->SetString("local_queryAssetInfo_1", "{broken");
  EXPECT_EQ(Local().GetNormalAssetsInfoData().getAssetStockList->size(), 2u);
  EXPECT_EQ(Setting("local_queryAssetInfo_1_unreadable"), "{broken");
  EXPECT_TRUE(logs->Contains("unreadable local record local_queryAssetInfo_1"));
}

}  // namespace
