/*
 * Opens the dialogs that offer, hand over and use up props, taps their buttons and compares the
 * stock in GameDataManager before and after. An offer leads through its advert to a receipt, and
 * it is the receipt that adds the props and runs the action given to the offer. The use dialog
 * takes a prop from the stock or asks for an advert instead. Lambdas count the actions, and the
 * base fixture's list of heard events shows which changes were announced.
 */
#include <gtest/gtest.h>

#include <vector>

#include "LobbyDialogTest.h"
#include "game/lobby/PropData.h"
#include "game/lobby/ui/PropGetForm.h"
#include "game/lobby/ui/PropReceiveForm.h"
#include "game/lobby/ui/PropUseForm.h"
#include "game/match/GameDataManager.h"

namespace {

using namespace QZ::Main;

class PropDialogs : public Testing::LobbyDialogTest {
 protected:
  static const GameData& Game() { return GameDataManager::Instance().GetGameData(); }
  static int IconCount(const Engine::Component& form) {
    int shown = 0;
    Engine::Transform* content = form.transform()->Find("Content/Content");
    // Only active children count, so an icon that is present but switched off is not taken for one
    // on show.
    for (int i = 0; i < content->childCount(); ++i) shown += content->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    return shown;
  }
  PropUseForm* AskToUse(PropType type) {
    // The actions only count into the fixture's `sure` and `cancel`, so a test that asks several
    // times has to reset them in between.
    return OpenForm<PropUseForm>(UIFormId::PropUseForm, std::any(PropUseFormData::Create(type, "Use it?", [this] { ++sure; }, [this] { ++cancel; })));
  }
  int sure = 0;
  int cancel = 0;
};

// The offer shows one icon per entry, and a second opening starts afresh;
// its advert leads to the receipt, whose button adds the props once.
TEST_F(PropDialogs, TheOfferShowsItsPropsAndItsAdvertLeadsToTheReceipt) {
  int adActions = 0;
  const std::vector<PropData> props{{PropType::LuckyLudo, 1}, {PropType::Shield, 1}};
  // The same offer is passed to both openings below, so a difference between them could only come
  // from the form.
  const auto offer = PropGetFormData::Create(props, "Lucky props", "Watch", "No", [&] { ++adActions; }, nullptr, true);
  auto* form = OpenForm<PropGetForm>(UIFormId::PropGetForm, std::any(offer));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(IconCount(*form), 2);
  EXPECT_EQ(Text(*form->Icons().at(0)->transform(), "Count"), "x 1");
  EXPECT_EQ(Text(*form, "Content/Tltle/BaseText"), "Lucky props");
  ASSERT_TRUE(TapIn(*form, "Content/ButtonArea/GetBtn"));
  Step(2);
  EXPECT_FALSE(IsOpen(UIFormId::PropGetForm));
  form = OpenForm<PropGetForm>(UIFormId::PropGetForm, std::any(offer));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(IconCount(*form), 2) << "icons do not pile up over openings";

  // Read after the first opening was closed with its other button, so the comparison below
  // measures this second opening alone.
  const int shields = Game().mShieldNum, dice = Game().mLuckyLudoNum;
  ASSERT_TRUE(TapIn(*form, "Content/ButtonArea/ADGetBtn"));
  Step(3);
  EXPECT_FALSE(IsOpen(UIFormId::PropGetForm));
  auto* receipt = GetForm<PropReceiveForm>(UIFormId::PropReceiveForm);
  ASSERT_NE(receipt, nullptr);
  EXPECT_EQ(IconCount(*receipt), 2);
  EXPECT_EQ(adActions, 0) << "the receipt runs the advert action";
  ASSERT_TRUE(TapIn(*receipt, "Content/ButtonArea/GetBtn"));
  Step(2);
  EXPECT_EQ(adActions, 1);
  EXPECT_EQ(Game().mShieldNum, shields + 1);
  EXPECT_EQ(Game().mLuckyLudoNum, dice + 1);
  // The two props are announced by one event, not by one each.
  EXPECT_EQ(Heard(UIChangeEventType::TurnTableUpGrade), 1);
}

TEST_F(PropDialogs, AReceiptThatNeedNotAddChangesNoCountButStillTellsAndActs) {
  int actions = 0;
  PropReceiveFormData granted;
  granted.Types = {{PropType::Shield, 2}};
  granted.GetAction = [&] { ++actions; };
  // Keeps the receipt from adding its props to the stock. The icon still shows "x 2", and the
  // button still runs the action and sends the event.
  granted.NeedAdd = false;
  auto* receipt = OpenForm<PropReceiveForm>(UIFormId::PropReceiveForm, std::any(granted));
  ASSERT_NE(receipt, nullptr);
  EXPECT_EQ(Text(*receipt->Icons().at(0)->transform(), "Count"), "x 2");
  const int shields = Game().mShieldNum;
  ASSERT_TRUE(TapIn(*receipt, "Content/ButtonArea/GetBtn"));
  Step(2);
  EXPECT_EQ(Game().mShieldNum, shields);
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(Heard(UIChangeEventType::TurnTableUpGrade), 1);
  EXPECT_FALSE(IsOpen(UIFormId::PropReceiveForm));
}

// With stock the question takes exactly one prop; without, yes costs an
// advert and takes nothing, and the count stays at 0.
TEST_F(PropDialogs, UsingAPropTakesOneFromTheStockOrCostsAnAdvertWithout) {
  struct Case {
    PropType type;
    int held;
    bool advert;
    int after;
  } const cases[] = {
      {PropType::Shield, 2, false, 1},
      {PropType::Shield, 0, true, 0},
      {PropType::LuckyLudo, 1, false, 0},
      {PropType::LuckyLudo, 0, true, 0},
  };
  GameDataManager& games = GameDataManager::Instance();
  for (const Case& c : cases) {
    // AddShieldNum takes a difference, so the current count is subtracted and the wanted one
    // added: from 5 to a held 2 it adds -3. The prop that is not asked about goes to 0, so the
    // dialog cannot draw on the wrong stock unnoticed.
    games.AddShieldNum(-Game().mShieldNum + (c.type == PropType::Shield ? c.held : 0));
    games.AddLuckyLudo(-Game().mLuckyLudoNum + (c.type == PropType::LuckyLudo ? c.held : 0));
    sure = 0;
    auto* question = AskToUse(c.type);
    ASSERT_NE(question, nullptr);
    // Cleared after the stock was set and the dialog opened, so only events caused by the tap are
    // counted.
    heard.clear();
    EXPECT_EQ(Shown(*question, "Content/ButtonArea/Sure/AdIcon"), c.advert) << c.held;
    EXPECT_EQ(Text(*question, "Content/Content/Text"), "Use it?");
    ASSERT_TRUE(TapIn(*question, "Content/ButtonArea/Sure"));
    Step(2);
    // The action runs exactly once on both paths, whether a prop or an advert pays for it.
    EXPECT_EQ(sure, 1) << c.held;
    const int count = c.type == PropType::Shield ? Game().mShieldNum : Game().mLuckyLudoNum;
    EXPECT_EQ(count, c.after) << c.held;
    // The refresh event is tied to a real change of the stock, so the advert path must not send
    // it.
    EXPECT_EQ(Heard(UIChangeEventType::RefreshProp) > 0, !c.advert) << c.held;
    EXPECT_FALSE(IsOpen(UIFormId::PropUseForm)) << c.held;
  }
}

TEST_F(PropDialogs, DecliningAPropRunsTheCancelActionAndReportsIt) {
  // Analytics has to be running before the dialog is answered, or the event counted below would
  // have nowhere to go.
  StartAnalytics();
  auto* question = AskToUse(PropType::Shield);
  ASSERT_NE(question, nullptr);
  ASSERT_TRUE(TapIn(*question, "Content/ButtonArea/Cancal"));
  Step(2);
  EXPECT_EQ(cancel, 1);
  EXPECT_EQ(sure, 0);
  // The event for declining is named after the prop that was asked about, here the shield.
  EXPECT_EQ(EventCount("Shield_No"), 1);
  EXPECT_FALSE(IsOpen(UIFormId::PropUseForm));
}

}  // namespace
