/*
 * Checks the text and visibility rules of two small lobby widgets, a numbered badge and a money
 * display. Each test builds the widget's objects by hand and assigns the text component before
 * calling it, since the widget writes to that text.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/lobby/MoneyInfo.h"
#include "game/lobby/RedPoint.h"
#include "support/EngineTest.h"

namespace {

using QZ::Main::MoneyInfo;
using QZ::Main::RedPoint;

class BadgeWidgetTest : public Testing::EngineTest {};

TEST_F(BadgeWidgetTest, BadgeShowsItsNumberByTheRuleOfEachCall) {
  Engine::GameObject* badge = Engine::GameObject::CreateUI("RedPoint");
  Engine::GameObject* number = Engine::GameObject::CreateUI("Count", badge->transform());
  auto* redPoint = badge->AddComponent<RedPoint>();
  redPoint->CountText = number->AddComponent<Engine::Text>();
  struct Case {
    bool all;  // ShowAllCount, else SetRedPointCount
    int count;
    bool shown;
    // The rows share one badge, so text carries over. SetRedPointCount hides the badge for 0 or
    // less and leaves the text alone: "3" survives the 0, and "0" survives the -2.
    const char* text;
  } const cases[] = {{false, 3, true, "3"}, {false, 0, false, "3"}, {true, 0, true, "0"},
                     {false, -2, false, "0"}, {true, -2, true, "-2"}};
  for (const Case& c : cases) {
    if (c.all) redPoint->ShowAllCount(c.count);
    else redPoint->SetRedPointCount(c.count);
    EXPECT_EQ(badge->activeSelf(), c.shown) << c.all << " " << c.count;
    EXPECT_EQ(redPoint->CountText->text(), c.text) << c.all << " " << c.count;
  }
  // Hides the number but not the badge, which is still shown from the last row.
  redPoint->ShowRedPointCount(false);
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_FALSE(number->activeSelf());
}

TEST_F(BadgeWidgetTest, MoneyShowsTheNearestWholeAmountWithGroupSeparators) {
  Engine::GameObject* widget = Engine::GameObject::CreateUI("Money");
  auto* money = widget->AddComponent<MoneyInfo>();
  money->MoneyCount_Text = Engine::GameObject::CreateUI("Count", widget->transform())->AddComponent<Engine::Text>();
  money->SetMoney(1234.6);
  // The exact amount is kept; rounding affects the text alone.
  EXPECT_EQ(money->MoneyNum(), 1234.6);
  EXPECT_EQ(money->MoneyCount_Text->text(), "1,235");
  // Rounding half to even would give "0" here.
  money->SetMoney(0.5);
  EXPECT_EQ(money->MoneyCount_Text->text(), "1") << "half rounds away from zero";
}

}  // namespace
