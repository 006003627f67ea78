/*
 * Checks how the asset manager works out whether a mission can still be claimed. Each test writes
 * mission progress straight into the local account's cache, then compares the remainder, the done
 * count and the closed state. The platform account's cache stays empty as a contrast.
 */
#include <gtest/gtest.h>

#include "game/economy/AssetManager.h"
#include "ManagerTest.h"

namespace {

using QZ::Main::AssetManager;
using QZ::Main::QZMissionProgressData;
using QZ::Main::QZNormalMissionsProgressData;

class AssetMissionTest : public Testing::ManagerTest {
 protected:
  static AssetManager& Assets() { return AssetManager::Instance(); }
  // Replaces the whole cached progress, so earlier counts vanish. The second mission, with 9 of 9
  // left, shows whether a call touches more than the mission it names.
  static void Progress(int frequency, int done) {
    QZNormalMissionsProgressData progress;
    progress.getMissionList.emplace().push_back(QZMissionProgressData{"LuckyCoin", "", frequency, 1, done, 0});
    progress.getMissionList->push_back(QZMissionProgressData{"LuckyCoinAd", "", 9, 1, 0, 0});
    Assets().LocalNormalMissionsProgressData = progress;
  }
};

TEST_F(AssetMissionTest, RemainderIsFrequencyLessDoneAndAMissionDoneThatOftenIsClosed) {
  struct Case {
    int frequency;
    int done;
    int remain;
    bool closed;
  };
  // A mission is closed once done reaches frequency, so 0/0 is closed from the start. Overshooting
  // is not clamped: 4 of 3 gives 3 - 4 = -1.
  for (const Case& c : {Case{5, 0, 5, false}, Case{5, 4, 1, false}, Case{5, 5, 0, true}, Case{0, 0, 0, true},
                        Case{3, 4, -1, true}}) {
    Progress(c.frequency, c.done);
    const std::string at = std::to_string(c.done) + "/" + std::to_string(c.frequency);
    EXPECT_EQ(Assets().GetAssetMissionRemain("LuckyCoin", true), c.remain) << at;
    EXPECT_EQ(Assets().GetAssetMissionTimesDone("LuckyCoin", true), c.done) << at;
    EXPECT_EQ(Assets().IsAssetMissionimit("LuckyCoin", true), c.closed) << at;
    // "LuckyCoinAd" has claims left in each row, yet the answer follows "LuckyCoin" alone.
    EXPECT_EQ(Assets().HadMissionProgressData("LuckyCoin", "LuckyCoinAd", true), !c.closed) << at;
    EXPECT_EQ(Assets().GetAssetFormData("LuckyCoin", "LuckyCoin", "", true, QZ::Main::AssetReceiveType::ShowReceiveForm, 0).has_value(), !c.closed) << at;
    // The other account has no progress loaded: nothing is found there.
    EXPECT_EQ(Assets().GetAssetMissionRemain("LuckyCoin", false), 0) << at;
    EXPECT_FALSE(Assets().IsAssetMissionimit("LuckyCoin", false)) << at;
  }
  // An unlisted mission also has remainder 0 but is not closed, so a zero remainder alone does not
  // mean that the limit is reached.
  EXPECT_EQ(Assets().GetAssetMissionRemain("Slot", true), 0);
  EXPECT_FALSE(Assets().IsAssetMissionimit("Slot", true));
}

TEST_F(AssetMissionTest, CountingAClaimClosesTheMissionAtItsFrequency) {
  Progress(2, 0);
  Assets().RefreshNormalMissionsProgressData("LuckyCoin", true);
  EXPECT_EQ(Assets().GetAssetMissionRemain("LuckyCoin", true), 1);
  EXPECT_FALSE(Assets().IsAssetMissionimit("LuckyCoin", true));
  // The second count reaches the frequency of 2, which is the step that closes the mission.
  Assets().RefreshNormalMissionsProgressData("LuckyCoin", true);
  EXPECT_EQ(Assets().GetAssetMissionRemain("LuckyCoin", true), 0);
  EXPECT_TRUE(Assets().IsAssetMissionimit("LuckyCoin", true));
  EXPECT_EQ(Assets().GetAssetMissionRemain("LuckyCoinAd", true), 9) << "only that mission counted";
}

}  // namespace
