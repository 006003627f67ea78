/*
 * Exercises the treasure box timer, its stored state and the reward draw with a fixed game clock
 * and an in-memory list of opened forms. SetUp starts the clock at 10:00 and replaces the form
 * opener, so a request to open a form becomes an entry in `opened` and no dialog is built. The
 * timer tests move the clock with RunFor and read the manager back. The draw test empties the list
 * for each case, then checks the order and payload of the requests.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "ManagerTest.h"
#include "game/economy/AssetSelectFormData.h"
#include "game/lobby/PropData.h"
#include "game/lobby/TreasureBoxManager.h"
#include "game/lobby/ui/TreasureBoxReward.h"
#include "game/match/GameDataManager.h"
#include "game/startup/ui/GameForms.h"

namespace {

using namespace QZ::Main;

struct OpenedForm {
  UIFormId id;
  UiFormOpenType type;
  std::any data;
};

class TreasureBoxTest : public Testing::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    clock->SetUtcNow(Utc(2026, 5, 4, 10));
    GameForms::Instance().opener = [this](UIFormId id, std::any data, UiFormOpenType type) {
      opened.push_back({id, type, std::move(data)});
    };
  }
  static TreasureBoxManager& Boxes() { return TreasureBoxManager::Instance(); }
  std::vector<OpenedForm> opened;
};

TEST_F(TreasureBoxTest, OneBoxOpensAtATimeOnTheGameClock) {
  Boxes().AddBox(1);  // 10:00:00
  EXPECT_TRUE(Boxes().IsOpening());
  EXPECT_EQ(Boxes().GetOpenTimeString(), "00:10:00");
  // Times add up from 10:00:00: 300 s leaves five of the ten minutes. The next 299 s reach
  // 10:09:59, one second short, and the last 1.5 s pass the end.
  RunFor(300.0, 1.0);  // 10:05
  Boxes().AddBox(1);
  EXPECT_EQ(Boxes().treasureBoxData.mBoxCount, 2);
  EXPECT_EQ(Boxes().GetOpenTimeString(), "00:05:00") << "the second box waits";
  RunFor(299.0, 1.0);
  EXPECT_FALSE(Boxes().IsOpenEnd());
  RunFor(1.5, 0.5);  // past 10:10
  EXPECT_TRUE(Boxes().IsOpenEnd());
  EXPECT_EQ(Boxes().GetOpenTimeString(), "");

  Boxes().GetBoxReward();
  EXPECT_EQ(Boxes().treasureBoxData.mBoxCount, 1);
  EXPECT_EQ(Boxes().treasureBoxData.mOpenBoxCount, 1);
  EXPECT_EQ(Boxes().GetOpenTimeString(), "00:10:00") << "the next clock starts at the opening";

  // This call comes with the second box's ten minutes still to run and opens it all the same, so
  // the timer is no condition of GetBoxReward. With no box left, the start time goes back to 0.
  Boxes().GetBoxReward();
  EXPECT_EQ(Boxes().treasureBoxData.mBoxCount, 0);
  EXPECT_EQ(Boxes().treasureBoxData.mOpenBoxTime, 0);
  EXPECT_FALSE(Boxes().IsOpening());
  EXPECT_NE(Setting("TreasureBox").find("\"mOpenBoxCount\":2"), std::string::npos) << Setting("TreasureBox");
}

TEST_F(TreasureBoxTest, AStoredBoxWithoutAClockGetsOneAtStart) {
  // Two boxes with an opening time of 0 mean that no timer was ever started. It is written before
  // the test's first Boxes() call, and the full ten minutes are then expected.
  settings->SetString("TreasureBox", R"({"mBoxCount":2,"mOpenBoxTime":0,"mOpenBoxCount":5})");
  EXPECT_TRUE(Boxes().IsOpening());
  EXPECT_EQ(Boxes().GetOpenTimeString(), "00:10:00");
}

TEST_F(TreasureBoxTest, TheDrawGivesAPropOnlyWithinTheTenPercent) {
  struct Case {
    // The argument passed to OpenBoxGetReward, standing in for the random draw: 9 gives a shield,
    // 10 the other prop, 11 and above none.
    int r;
    PropType prop;
  } const cases[] = {{9, PropType::Shield}, {10, PropType::LuckyLudo}, {11, PropType::Null}, {100, PropType::Null}};
  for (const Case& c : cases) {
    opened.clear();
    // A copy, because the counters are compared with it after the draw; a reference could show the
    // new values on both sides.
    const GameData before = GameDataManager::Instance().GetGameData();
    OpenBoxGetReward(c.r);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened[0].id, UIFormId::AssetSelectForm);
    EXPECT_EQ(opened[0].type, UiFormOpenType::QueueJumping);
    const auto* choice = std::any_cast<AssetSelectFormData>(&opened[0].data);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->normalMissionId, "LuckyBox");
    EXPECT_EQ(choice->adMissionId, "LuckyBoxAd");
    const GameData& after = GameDataManager::Instance().GetGameData();
    EXPECT_EQ(after.mShieldNum - before.mShieldNum, c.prop == PropType::Shield ? 1 : 0) << c.r;
    EXPECT_EQ(after.mLuckyLudoNum - before.mLuckyLudoNum, c.prop == PropType::LuckyLudo ? 1 : 0) << c.r;
    if (c.prop == PropType::Null) {
      EXPECT_EQ(opened.size(), 1u) << c.r;
      continue;
    }
    ASSERT_EQ(opened.size(), 2u) << c.r;
    EXPECT_EQ(opened[1].id, UIFormId::PropReceiveForm);
    EXPECT_EQ(opened[1].type, UiFormOpenType::Queue);
    const auto* receipt = std::any_cast<PropReceiveFormData>(&opened[1].data);
    ASSERT_NE(receipt, nullptr);
    // The counters checked above have already risen by one, so the receipt must only show the
    // prop; adding it again would credit it twice.
    EXPECT_FALSE(receipt->NeedAdd) << "already credited";
    ASSERT_EQ(receipt->Types.size(), 1u);
    EXPECT_EQ(receipt->Types[0].type, c.prop);
    EXPECT_EQ(receipt->Types[0].count, 1);
  }
}

}  // namespace
