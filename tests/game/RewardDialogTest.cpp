/*
 * Plays reward claims through the real dialogs: a task or achievement list opens a choice dialog,
 * which pays a normal or an advert mission, and an advert reward then waits in a receive dialog
 * until its button is tapped. The balance is compared before and after each stage to show when the
 * money arrives. The dialogs, the task counts and the mission counts share manager state, so the
 * steps inside a test depend on their order.
 */
#include <gtest/gtest.h>

#include "LobbyDialogTest.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/AssetManager.h"
#include "game/economy/TaskManager.h"
#include "game/economy/ui/AchieveForm.h"
#include "game/economy/ui/AssetReceiveForm.h"
#include "game/economy/ui/AssetSelectForm.h"
#include "game/economy/ui/TaskForm.h"
#include "game/lobby/GuideManager.h"

namespace {

using namespace QZ::Main;

class RewardDialogs : public Testing::LobbyDialogTest {
 protected:
  static AssetManager& Assets() { return AssetManager::Instance(); }
  static TaskManager& Tasks() { return TaskManager::Instance(); }

  AssetSelectForm* OpenChoice(const std::string& source, const std::string& normal, const std::string& advert) {
    // The actions just count, which tells a test whose callback ran and how often. They have to be
    // set before the form opens, because std::any takes a copy of the data.
    AssetSelectFormData data = AssetSelectFormData::Create(source, normal, advert, 0);
    data.AdAction = [this] { ++adActions; };
    data.NormalAction = [this] { ++normalActions; };
    return OpenForm<AssetSelectForm>(UIFormId::AssetSelectForm, std::any(data));
  }
  // The cell of list entry `index`.
  static Engine::Transform* Cell(const Engine::Component& form, int index) {
    return form.transform()->Find("Content/Scroll View/Viewport/Content/" + std::to_string(index));
  }
  static bool CellShows(const Engine::Component& form, int index, const std::string& button) {
    Engine::Transform* cell = Cell(form, index);
    // A missing cell or button counts as not shown, so a false result alone does not prove that
    // the cell exists.
    Engine::Transform* at = cell ? cell->Find("Content/BtnArea/" + button) : nullptr;
    return at && at->gameObject()->activeSelf();
  }
  static bool TapCell(const Engine::Component& form, int index, const std::string& button) {
    Engine::Transform* cell = Cell(form, index);
    Engine::Transform* at = cell ? cell->Find("Content/BtnArea/" + button) : nullptr;
    auto* tap = at ? at->gameObject()->GetComponent<Engine::Button>() : nullptr;
    // The click is delivered straight to the button without a hit test, so visibility through all
    // parents is checked here first. A false result lets the caller assert on it instead of
    // crashing on a null pointer.
    if (!tap || !at->gameObject()->activeInHierarchy()) return false;
    Engine::PointerEventData data = Pointer({});
    tap->OnPointerClick(data);
    return true;
  }

  int adActions = 0;
  int normalActions = 0;
};

// First run: the task list's claim leads to the choice dialog, whose advert
// button is guided and free. The free claim pays the task's advert reward
// and marks the task claimed, so it cannot be claimed a second time.
TEST_F(RewardDialogs, TheTutorialsFreeAdvertClaimPaysATaskOnlyOnce) {
  ASSERT_FALSE(GameDataManager::Instance().GetGameData().mIsCompleteGameGuide);
  // Three wins meet the target of task 1, shown as "3/3" below, and make it the one task ready to
  // claim.
  for (int win = 0; win < 3; ++win) Tasks().AddTaskCount(TaskType::Computer);
  ASSERT_EQ(Tasks().GetTaskRedPointCount(), 1);
  auto* list = OpenForm<TaskForm>(UIFormId::TaskForm);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Tasks().GetTaskData().TaskModels.at(0).id, 1) << "the claimable task is sorted first";
  EXPECT_EQ(Text(*Cell(*list, 0), "Content/ProgressBG/Text_Progress"), "3/3");
  ASSERT_TRUE(CellShows(*list, 0, "Btn_Receive"));
  EXPECT_TRUE(CellShows(*list, 1, "Btn_GoComplete"));

  ASSERT_TRUE(TapCell(*list, 0, "Btn_Receive"));
  Step(3);
  auto* choice = GetForm<AssetSelectForm>(UIFormId::AssetSelectForm);
  ASSERT_NE(choice, nullptr);
  EXPECT_FALSE(Shown(*choice, "Content/ButtonArea/AdGetBtn/Icon")) << "no advert badge in the tutorial";
  EXPECT_FALSE(Shown(*choice, "Content/ButtonArea/HandIcon"));
  EXPECT_TRUE(IsOpen(UIFormId::GuideForm)) << "the advert button is guided";
  // Taken before the claim, so the later checks can show that the reward is first held back and
  // then added.
  const double shown = Assets().LocalHongBaoNum();

  // Clearing the record leaves only the notifications that follow the tap, so an earlier GuideStep
  // cannot satisfy the check.
  heard.clear();
  ASSERT_TRUE(TapIn(*choice, "Content/ButtonArea/AdGetBtn"));
  RunFor(0.5);
  EXPECT_FALSE(IsOpen(UIFormId::AssetSelectForm));
  EXPECT_GE(Heard(UIChangeEventType::GuideStep), 1);
  // The free claim is booked on the advert mission although no advert badge was shown.
  EXPECT_EQ(Assets().GetAssetMissionTimesDone("DailyMissionAd", true), 1);
  EXPECT_TRUE(Tasks().GetTaskByID(1).hasGetReward) << "the paid task is claimed";
  EXPECT_EQ(Tasks().GetTaskRedPointCount(), 0);
  // Claiming can move the task within the list, so its cell is found through the model order:
  // index 0 if task 1 is still first, otherwise index 2.
  EXPECT_TRUE(CellShows(*list, Tasks().GetTaskData().TaskModels.at(0).id == 1 ? 0 : 2, "Btn_HasReceive"));

  // The advert reward shows in the receive dialog and reaches the balance on its button.
  auto* receive = GetForm<AssetReceiveForm>(UIFormId::AssetReceiveForm);
  ASSERT_NE(receive, nullptr);
  EXPECT_EQ(Assets().LocalHongBaoNum(), shown);
  // Read before the button is tapped, since the tap moves the amount to the balance and closes the
  // form.
  const double pending = receive->PendingOffset().HongBaoOffset;
  EXPECT_GT(pending, 0.0);
  ASSERT_TRUE(TapIn(*receive, "Content/ButtonArea/ReceiveBtn"));
  RunFor(1.0);
  EXPECT_FALSE(IsOpen(UIFormId::AssetReceiveForm));
  EXPECT_DOUBLE_EQ(Assets().LocalHongBaoNum(), shown + pending);

  // The next choice dialog of that advert mission asks for an advert.
  choice = OpenChoice("Task", "DailyMission", "DailyMissionAd");
  ASSERT_NE(choice, nullptr);
  EXPECT_TRUE(Shown(*choice, "Content/ButtonArea/AdGetBtn/Icon"));
}

// After the tutorial: the advert pays the advert mission, runs the opener's
// advert action, and the amount waits in the receive dialog.
TEST_F(RewardDialogs, AnAdvertClaimWaitsInTheReceiveDialogUntilItsButton) {
  Veteran();
  auto* choice = OpenChoice("Achievement", "Achievement", "AchievementAd");
  ASSERT_NE(choice, nullptr);
  EXPECT_TRUE(Shown(*choice, "Content/ButtonArea/AdGetBtn/Icon"));
  EXPECT_EQ(choice->AdSceneId(), "Task");
  ASSERT_TRUE(choice->NormalClaim().has_value());
  // The format groups thousands and drops decimals, so 1500 would read "1,500".
  EXPECT_EQ(Text(*choice, "Content/ContentNode/Money"),
            Framework::TextFormat::Format("{0:N0}", choice->NormalClaim()->prizeAmount));
  EXPECT_EQ(Text(*choice, "Content/ButtonArea/AdGetBtn/Text"), "Get more");
  const double shown = Assets().LocalHongBaoNum();

  ASSERT_TRUE(TapIn(*choice, "Content/ButtonArea/AdGetBtn"));
  // No frame runs between the taps, so the first claim is still open. The assertion says only that
  // the button could be tapped; the counts of one below show that the second tap did nothing.
  ASSERT_TRUE(TapIn(*choice, "Content/ButtonArea/AdGetBtn")) << "a second tap while the claim runs";
  RunFor(0.5);
  EXPECT_EQ(adActions, 1);
  EXPECT_EQ(normalActions, 0);
  EXPECT_EQ(Assets().GetAssetMissionTimesDone("AchievementAd", true), 1) << "one tap, one claim";
  EXPECT_FALSE(IsOpen(UIFormId::AssetSelectForm));
  auto* receive = GetForm<AssetReceiveForm>(UIFormId::AssetReceiveForm);
  ASSERT_NE(receive, nullptr);
  // The claim is booked, but the balance must not move until the receive button is tapped.
  EXPECT_EQ(Assets().LocalHongBaoNum(), shown);
  const auto* label =
      receive->transform()->Find("Content/ButtonArea/ReceiveBtn/Text")->gameObject()->GetComponent<Engine::Text>();
  // A preferred height above the label's own height would mean that text is cut off. The 0.01
  // allows for rounding in the layout.
  EXPECT_LE(label->layout().preferredHeight, label->rectTransform()->rect().height + 0.01f) << "the whole label shows";
  const double pending = receive->PendingOffset().HongBaoOffset;
  ASSERT_TRUE(TapIn(*receive, "Content/ButtonArea/ReceiveBtn"));
  RunFor(1.0);
  EXPECT_DOUBLE_EQ(Assets().LocalHongBaoNum(), shown + pending);

  // The closed dialog is used again as the same object, so a field that an opening does not set
  // would keep its earlier value, here the scene "Task".
  auto* again = OpenChoice("LuckyBox", "LuckyBox", "LuckyBoxAd");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again, choice) << "the dialog is pooled";
  EXPECT_EQ(again->AdSceneId(), "") << "no advert scene is left from the earlier opening";
}

TEST_F(RewardDialogs, ANormalMissionAtItsLimitShowsNoAmountAndItsButtonOnlyLogs) {
  Veteran();
  auto* earlier = OpenChoice("Task", "DailyMission", "DailyMissionAd");
  ASSERT_NE(earlier, nullptr);
  EXPECT_NE(Text(*earlier, "Content/ContentNode/Money"), "");
  // The first opening has put an amount into the text. Closing the form and reaching the limit
  // before it opens again shows that the old amount is cleared.
  earlier->Close(true);
  Step(2);
  for (int claim = 0; claim < 6; ++claim) {
    // A new record is needed for each claim, and it must exist all six times; after the sixth, the
    // mission offers no further claim.
    auto record = Assets().GetAssetFormData("DailyMission", "Task", "", true, AssetReceiveType::RefreshAsset, 10014);
    ASSERT_TRUE(record.has_value()) << claim;
    Assets().ReceiveAsset(*record, Assets().AssetRequstId(), nullptr);
    RunFor(0.2);
  }
  auto* choice = OpenChoice("Task", "DailyMission", "DailyMissionAd");
  ASSERT_NE(choice, nullptr);
  EXPECT_FALSE(choice->NormalClaim().has_value());
  EXPECT_EQ(Text(*choice, "Content/ContentNode/Money"), "");
  // The log count must follow the taps, 1 and then 2. If the guard against double taps stayed set
  // after a failed claim, the second tap would log nothing and the count would stay at 1.
  for (int tap = 1; tap <= 2; ++tap) {
    ASSERT_TRUE(TapIn(*choice, "Content/ButtonArea/GetBtn"));
    Step();
    EXPECT_EQ(logs->Count(Engine::LogType::Log, "未找到对应的任务数据 DailyMission"), tap) << "the guard is cleared";
  }
  EXPECT_TRUE(IsOpen(UIFormId::AssetSelectForm));
  EXPECT_EQ(normalActions, 0);
}

TEST_F(RewardDialogs, AReceiveDialogWithNothingPendingShowsTheClaimAndChangesNothing) {
  Veteran();
  // The claim is built by hand and never passed to ReceiveAsset, so no amount is waiting to be
  // added. The dialog can show 1,500 and close, but the balance has to stay as it was.
  AssetFormData claim = AssetFormData::GetAssetFormData("Bubble", "Bubble", "", true, AssetReceiveType::ShowReceiveForm, 10014);
  claim.assetType = AssetType::HongBao;
  claim.prizeAmount = 1500;
  auto* receive = OpenForm<AssetReceiveForm>(UIFormId::AssetReceiveForm, std::any(AssetReceiveFormData{claim, -77}));
  ASSERT_NE(receive, nullptr);
  EXPECT_EQ(Text(*receive, "Content/ContentNode/Money"), "1,500");
  const double shown = Assets().LocalHongBaoNum();
  ASSERT_TRUE(TapIn(*receive, "Content/ButtonArea/ReceiveBtn"));
  RunFor(1.0);
  EXPECT_FALSE(IsOpen(UIFormId::AssetReceiveForm));
  EXPECT_EQ(Assets().LocalHongBaoNum(), shown);
}

TEST_F(RewardDialogs, AchievementTextsTakeTheirTargetAlsoWithArabicIndicPlaceholders) {
  struct Case {
    const char* format;
    bool rightToLeft;
    const char* shown;
  } const cases[] = {
      {"Win {0} matches", false, "Win 5 matches"},
      {"اربح {٠} مباريات", true, "اربح 5مباريات"},
      {"اربح {٠}", true, "اربح 5"},
      {"اربح {0} مباريات", true, "اربح 5 مباريات"},
  };
  // With the Arabic-Indic zero as placeholder, the space after it goes too, so the 5 touches the
  // next word; with {0} the space stays. The format that ends in the placeholder checks that
  // nothing has to follow it.
  for (const Case& c : cases) EXPECT_EQ(AchieveForm::Describe(c.format, 5, c.rightToLeft), c.shown) << c.format;
}

TEST_F(RewardDialogs, TheAchievementListShowsTargetsAndClaimsThroughTheChoiceDialog) {
  Veteran();
  // A single win meets the first achievement's target, so its cell offers a claim at once.
  Tasks().AddAchieveCount(AchieveType::GameWin);
  auto* list = OpenForm<AchieveForm>(UIFormId::AchieveForm);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Text(*list, "Content/BGTitle/Text"), "Achievements");
  EXPECT_EQ(Text(*Cell(*list, 0), "Content/Describle"), "Win 1 matches");
  // Long descriptions ("Spin the lucky wheel 5 times") shrink to fit rather than lose their end.
  for (int index = 0; Engine::Transform* cell = Cell(*list, index); ++index) {
    // The loop ends at the first index without a cell, so every listed description is measured,
    // whatever their number.
    const auto* text = cell->Find("Content/Describle")->gameObject()->GetComponent<Engine::Text>();
    EXPECT_LE(text->layout().preferredHeight, text->rectTransform()->rect().height + 0.01f) << text->text();
  }
  ASSERT_TRUE(TapCell(*list, 0, "Btn_Receive"));
  Step(3);
  auto* choice = GetForm<AssetSelectForm>(UIFormId::AssetSelectForm);
  ASSERT_NE(choice, nullptr);
  ASSERT_TRUE(TapIn(*choice, "Content/ButtonArea/GetBtn"));
  RunFor(1.0);
  EXPECT_TRUE(Tasks().GetAchieveByID(1).hasGetReward);
  EXPECT_EQ(Tasks().GetAchieveRedPointCount(), 0);
  // The claimed entry may keep its place or move down by one, and either position is accepted.
  EXPECT_TRUE(CellShows(*list, 0, "Btn_HasReceive") || CellShows(*list, 1, "Btn_HasReceive"));
  // This button belongs to an unfinished achievement; tapping it claims nothing and closes the
  // list.
  ASSERT_TRUE(TapCell(*list, 1, "Btn_GoComplete"));
  Step(2);
  EXPECT_FALSE(IsOpen(UIFormId::AchieveForm));
}

}  // namespace
