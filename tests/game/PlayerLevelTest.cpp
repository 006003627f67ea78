/*
 * Moves the player's level by experience and checks what the level table and the level-up banner
 * make of it. The fixture writes the banner's template, its form row and a fifty-level table into
 * the test content before a test asks for a level. One test looks up rows by level, the other adds
 * experience, lets the forms settle and reads the banner's texts. The level lives in the
 * PlayerManager singleton, so both tests set it with FixLevel before they rely on it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "FormTest.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/economy/UserLevelManager.h"
#include "game/economy/ui/LevelUpForm.h"
#include "game/match/PlayerManager.h"
#include "support/ContentDir.h"

namespace {

using namespace QZ::Main;

// A LevelInfo table of `rows` levels, level n needing 100 x n.
std::string Levels(int rows) {
  std::string text;
  // Each row opens with an empty column: Levels(2) gives "\t1\t1\t100\n" and "\t2\t2\t200\n".
  for (int n = 1; n <= rows; ++n)
    text.append("\t").append(std::to_string(n)).append("\t").append(std::to_string(n)).append("\t")
        .append(std::to_string(100 * n)).append("\n");
  return text;
}

// The level rows and the level-up banner from its shipped template and row.
class PlayerLevelTest : public Testing::FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    std::ifstream in(Testing::ContentDir() / "UI/Cash/Prefabs/LevelUpForm.prefab.json", std::ios::binary);
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without the
    // template.
    ASSERT_TRUE(in);
    content->Write("UI/Cash/Prefabs/LevelUpForm.prefab.json",
                   std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    Table<QZUIFormInfo>("\t10039\t\tCash\tLevelUpForm\tTop\tFalse\tFalse\n");
    Table<QZLevelInfo>(Levels(50));
  }

  LevelUpForm* Banner() const {
    return dynamic_cast<LevelUpForm*>(UIExtension::GetUIForm(ui, UIFormId::LevelUpForm));
  }
  static std::string TextOf(LevelUpForm* form, const char* path) {
    return form->transform()->Find(path)->gameObject()->GetComponent<Engine::Text>()->text();
  }
  // -1 stands for a missing row, so a failed lookup shows up as a plain mismatch instead of a null
  // dereference.
  static int RowLevel(const QZLevelInfo* row) { return row == nullptr ? -1 : row->Level; }
};

TEST_F(PlayerLevelTest, LevelsPastTheTableTakeItsLastRow) {
  const UserLevelManager& levels = UserLevelManager::Instance();
  EXPECT_EQ(levels.MaxLevel, 50);
  for (const auto& [level, row] : {std::pair{1, 1}, {49, 49}, {50, 50}, {60, 50}}) {
    EXPECT_EQ(RowLevel(levels.GetLevelInfo(level)), row) << "level " << level;
  }
  // Level 50 has no row 51 after it, so its next row is row 50 again.
  for (const auto& [level, next] : {std::pair{3, 4}, {49, 50}, {50, 50}}) {
    PlayerManager::Instance().FixLevel(level);
    EXPECT_EQ(RowLevel(levels.GetNextLevelInfo()), next) << "level " << level;
    EXPECT_EQ(RowLevel(levels.GetCurLevelInfo()), level) << "level " << level;
  }
}

TEST_F(PlayerLevelTest, ALevelChangeShowsTheBannerForTwoSeconds) {
  PlayerManager& player = PlayerManager::Instance();
  player.FixLevel(1);
  player.AddExp(50);
  Settle();
  EXPECT_EQ(Banner(), nullptr) << "no level change, no banner";

  // With the 50 from before this makes 300, exactly 100 + 200: two levels pass in one call and the
  // one banner shows the last of them.
  player.AddExp(250);  // 100 for level 2, 200 for level 3
  Settle();
  LevelUpForm* banner = Banner();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(TextOf(banner, "Content/BaseImage_1/BaseText"), "3");
  EXPECT_NE(TextOf(banner, "Content/BaseImage_1/Tip").find("LevelUpForm.LevelUp"), std::string::npos);
  // A second level within the two seconds finds the banner showing: it
  // keeps the level of its opening.
  player.AddExp(300);
  Settle();
  EXPECT_EQ(player.UserData().mPlayerLevel, 4);
  EXPECT_EQ(Banner(), banner);
  EXPECT_EQ(TextOf(banner, "Content/BaseImage_1/BaseText"), "3");
  // 1.8 seconds stay within the banner's time; the further 1.5 make 3.3, enough for the two
  // seconds and the fade.
  RunFor(1.8);
  EXPECT_NE(Banner(), nullptr);
  RunFor(1.5);  // two seconds, then the fade
  EXPECT_EQ(Banner(), nullptr);
}

}  // namespace
