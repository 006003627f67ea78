/*
 * Builds a fan of named cards and checks where they sit, which one is in front and how drags, taps
 * and automatic cycling move it. The float current is the position in the fan: a whole number puts
 * that card in front, and a drag can leave it in between until it settles. The tests start a
 * movement, let the fixture's clock run long enough for it to end, then read the result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/UiFixture.h"
#include "engine/events/PointerEventData.h"
#include "engine/ui/CanvasGroup.h"
#include "runtime/ui/QZCardView.h"

namespace {

using Engine::Vector2;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class QZCardViewTest : public UiTesting::UiTest {
 protected:
  // A started view with five cards, "Test-0" to "Test-4".
  QZ::QZCardView* MakeView(bool loop = false) {
    Engine::Canvas* canvas = MakeCanvas("C");
    cardTemplate = MakeRect("Card", canvas->transform(), {0, 0}, {80, 120})->gameObject();
    MakeRect("Label", cardTemplate->transform(), {0, 0}, {10, 10});
    Engine::GameObject* root = MakeRect("Cards", canvas->transform(), {0, 0}, {500, 300})->gameObject();
    // The root is inactive while the template, looping and listener are set, so that the view
    // finds them in place when it starts.
    root->SetActive(false);
    auto* view = root->AddComponent<QZ::QZCardView>();
    view->template_ = cardTemplate;
    view->IfLoop = loop;
    view->onTopChanged.AddListener([this](Engine::GameObject* card, int index) {
      tops.emplace_back(card->name(), index);
    });
    root->SetActive(true);
    Step();
    // Only two cards are spawned by hand; "Test-0" to "Test-2" come from the view itself when it
    // starts.
    view->Spawn("Test-3");
    view->Spawn("Test-4");
    return view;
  }
  static std::vector<float> Xs(const QZ::QZCardView* view) {
    std::vector<float> xs;
    for (const auto& card : view->cards) {
      xs.push_back(dynamic_cast<Engine::RectTransform*>(card.root->transform())->anchoredPosition().x);
    }
    return xs;
  }
  static std::vector<float> Alphas(const QZ::QZCardView* view) {
    std::vector<float> alphas;
    for (const auto& card : view->cards) alphas.push_back(card.root->GetComponent<Engine::CanvasGroup>()->alpha());
    return alphas;
  }
  static Engine::PointerEventData Drag(float dx) {
    Engine::PointerEventData data;
    data.delta = {dx, 0};
    return data;
  }

  Engine::GameObject* cardTemplate = nullptr;
  std::vector<std::pair<std::string, int>> tops;
};

TEST_F(QZCardViewTest, CardsFanOutAroundTheFrontCard) {
  struct Case {
    bool loop;
    const char* front;
    std::vector<float> xs;
    std::vector<float> alphas;
  };
  // Without looping, x is 100 times the card's index less the front index: card 0 with front 2
  // sits at -200. With looping and front 0, offsets 2, 3 and 4 lose five and give -300, -200 and
  // -100, while their alpha is 0.5 throughout.
  const Case cases[] = {
      {false, "Test-2", {-200, -100, 0, 100, 200}, {0.5f, 0.7f, 1.0f, 0.7f, 0.5f}},
      // looping with five cards wraps offsets beyond one step (h = 1) round the fan
      {true, "Test-0", {0, 100, -300, -200, -100}, {1.0f, 0.7f, 0.5f, 0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    QZ::QZCardView* view = MakeView(c.loop);
    view->m_IsScale = true;
    view->BringUp(c.front);
    EXPECT_THAT(Xs(view), ElementsAreArray(c.xs)) << c.front;
    EXPECT_THAT(Alphas(view), ElementsAreArray(c.alphas)) << c.front;
    ASSERT_NE(view->GetTop(), nullptr);
    EXPECT_EQ(view->GetTop()->name(), c.front);
    EXPECT_EQ(view->GetTop()->transform()->GetSiblingIndex(), 4) << "the front card is drawn last";
    EXPECT_FLOAT_EQ(view->GetCardByName("Test-1")->localScale().x, 0.8f);
  }
  EXPECT_THAT(tops.back(), ::testing::Pair("Test-0", 0));
}

TEST_F(QZCardViewTest, DragSlidesTheFanAndReleaseSettlesOnTheNearestEvenHalf) {
  QZ::QZCardView* view = MakeView();
  view->BringUp("Test-2");
  auto left = Drag(-100);
  view->OnDrag(left);
  EXPECT_FLOAT_EQ(view->current, 3.0f) << "100 units left at 0.01 per unit";
  EXPECT_EQ(view->GetTop()->name(), "Test-3");

  // Halves go to the even neighbour, so 2.5 settles down on 2 and 3.5 up on 4, while 1.3 goes to
  // the nearer 1. That case comes last, which is why Test-1 is in front afterwards.
  for (const auto& [from, to] : std::vector<std::pair<float, float>>{{2.5f, 2.0f}, {3.5f, 4.0f}, {1.3f, 1.0f}}) {
    view->current = from;
    view->OnEndDrag(left);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(view->current, to) << from;
  }
  EXPECT_EQ(view->GetTop()->name(), "Test-1");
}

TEST_F(QZCardViewTest, FlownOutFrontCardBlocksDragsUntilItIsBack) {
  QZ::QZCardView* view = MakeView();
  view->BringUp("Test-2");
  view->Move({300, 40}, 0.5f, 0.5f);
  RunFor(0.6);
  EXPECT_EQ(view->GetTop()->transform()->position(), Engine::Vector3(300, 40, 0));
  EXPECT_FALSE(view->GetCardByName("Test-0")->gameObject()->activeSelf());
  auto left = Drag(-100);
  view->OnDrag(left);
  EXPECT_FLOAT_EQ(view->current, 2.0f);

  view->MoveBack(0.5f);
  RunFor(0.6);
  EXPECT_TRUE(view->GetCardByName("Test-0")->gameObject()->activeSelf());
  EXPECT_FALSE(view->mDisableDrag);
  view->OnDrag(left);
  EXPECT_FLOAT_EQ(view->current, 3.0f);
}

TEST_F(QZCardViewTest, AutomaticCyclingPingPongsAndWaitsFiveSecondsAfterATouch) {
  QZ::QZCardView* view = MakeView();
  view->m_AutoChangeTop = true;
  view->BringUp("Test-3");
  RunFor(4.9);
  auto still = Drag(0);
  view->OnDrag(still);  // a touch restarts the wait
  view->OnEndDrag(still);
  RunFor(4.9);
  EXPECT_EQ(view->GetTop()->name(), "Test-3");

  std::vector<std::string> fronts;
  // After this, 5.3 seconds have passed since the touch, so the first change is done. Steps of
  // five seconds then sample once per change; Test-4 is the last card, so the direction turns
  // there.
  RunFor(0.4);
  fronts.push_back(view->GetTop()->name());
  for (int i = 0; i < 3; ++i) {
    RunFor(5.0);
    fronts.push_back(view->GetTop()->name());
  }
  EXPECT_THAT(fronts, ElementsAre("Test-4", "Test-3", "Test-2", "Test-1"));
}

TEST_F(QZCardViewTest, TapBringsASideCardUpAndRemovedCardsAreReused) {
  QZ::QZCardView* view = MakeView();
  view->BringUp("Test-2");
  Engine::PointerEventData tap;
  // The press lands on a child of the card, so the view has to find the card from the object
  // pressed.
  tap.rawPointerPress = view->GetCardByName("Test-4")->Find("Label")->gameObject();
  view->OnPointerClick(tap);
  RunFor(0.3);
  EXPECT_FLOAT_EQ(view->current, 4.0f);
  tap.rawPointerPress = view->GetCardByName("Test-4")->gameObject();
  // 3.6 is nearest to 4, so Test-4 is still in front; the value staying at 3.6 shows that the tap
  // did not even start a settling move.
  view->current = 3.6f;  // a tap on the front card does nothing
  view->OnPointerClick(tap);
  RunFor(0.3);
  EXPECT_FLOAT_EQ(view->current, 3.6f);

  Engine::GameObject* removed = view->GetCardByName("Test-4")->gameObject();
  view->Remove("Test-4");
  EXPECT_EQ(view->cards.size(), 4u);
  EXPECT_EQ(view->GetTop()->name(), "Test-3") << "the fan refreshed without its front card";
  // Removal keeps the card's object for the next spawn: the same pointer comes back for "New".
  EXPECT_EQ(view->Spawn("New"), removed);
  EXPECT_EQ(view->SetCardName(9, "x"), nullptr);
}

}  // namespace
