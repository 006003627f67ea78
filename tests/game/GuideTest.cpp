/*
 * Follows a guide from its queue to the screen. GuideManager holds the queued steps, GuideForm
 * shows one step at a time as an overlay, and UIChange events drive it: GuideStep moves on,
 * GuideFinishNow ends it, and TouchOtherGuideTarget reports a tap beside the target. The first
 * tests take the queue and the overlay alone; the last ones tap through the guide of LuckyForm.
 * The managers are singletons shared by all tests, so the fixtures clear the queue before each
 * one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LobbyDialogTest.h"
#include "engine/events/EventSystem.h"
#include "engine/events/EventTrigger.h"
#include "engine/scene/RectTransform.h"
#include "game/lobby/GuideManager.h"
#include "game/lobby/LuckyManager.h"
#include "game/lobby/ui/GuideForm.h"
#include "game/lobby/ui/GuideTouchNode.h"
#include "game/lobby/ui/LuckyForm.h"
#include "game/startup/UIChange.h"

namespace {

using namespace QZ::Main;

// Each call makes a new record, so queueing the same record twice means passing the same pointer
// twice.
std::shared_ptr<GuideFormData> Guide(int index, const std::string& tip = "", bool finger = false,
                                    Engine::Ref<Engine::RectTransform> target = nullptr) {
  return std::make_shared<GuideFormData>(index, std::move(target), Engine::Vector3(), tip, finger);
}

// An equal index alone does not make a duplicate: b and c both have index 1 and both stay, while
// the second b is dropped. That leaves 5 of the 6 added.
TEST(GuideQueue, TheLowestIndexBelowAThousandGoesFirstAndTiesKeepTheirQueueOrder) {
  GuideManager& guides = GuideManager::Instance();
  guides.ClearQueue();
  const auto a = Guide(2, "a"), b = Guide(1, "b"), c = Guide(1, "c"), never = Guide(1000, "never"), d = Guide(3, "d");
  for (const auto& step : {a, b, c, never, d, b}) guides.AddGuide(step);
  EXPECT_EQ(guides.GuideList.size(), 5u) << "the same record is queued once";
  // Ends only because GetNextGuide removes what it returns. A null result does not mean an empty
  // queue: the step of index 1000 is still in it.
  std::vector<std::string> order;
  while (auto next = guides.GetNextGuide()) order.push_back(next->mTip);
  EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "a", "d"}));
  ASSERT_EQ(guides.GuideList.size(), 1u) << "a step of index 1000 is never taken nor removed";
  EXPECT_EQ(guides.GuideList.front(), never);
  guides.ClearQueue();
}

class GuideOverlay : public Testing::LobbyDialogTest {
 protected:
  // The base fixture is set up first, then steps left by an earlier test are dropped. The target's
  // size and position are the numbers the overlay's frame is checked against.
  void SetUp() override {
    LobbyDialogTest::SetUp();
    GuideManager::Instance().ClearQueue();
    Engine::GameObject* target = Engine::GameObject::CreateUI("Target");
    targetRect = static_cast<Engine::RectTransform*>(target->transform());
    targetRect->SetSizeDelta({300, 120});
    targetRect->SetPosition({2.0f, 1.0f, 0.0f});
  }
  // The two frames let the overlay react, including closing itself, before the caller checks
  // anything.
  void Fire(UIChangeEventType type, std::any data = {}) {
    UIChange::Fire(this, type, std::move(data));
    Step(2);
  }
  GuideForm* Overlay() const { return GetForm<GuideForm>(UIFormId::GuideForm); }
  // Dereferences the overlay unchecked, so call it only while the form is open.
  std::string Tip() const { return Text(*Overlay(), "GuidePointTransform/WriteTransform/Tip"); }
  Engine::RectTransform* targetRect = nullptr;
};

// A walk-through of three steps: the frame goes to the target at the target's
// size plus a margin, the finger shows only for finger steps, GuideStep takes
// the next one and an empty queue closes the overlay.
TEST_F(GuideOverlay, EachGuideStepShowsTheNextStepAndAnEmptyQueueCloses) {
  GuideManager& guides = GuideManager::Instance();
  // Both steps have index 1, so they are shown in the order they were queued.
  guides.AddGuide(Guide(1, "first", false, targetRect));
  guides.AddGuide(Guide(1, "second", true, targetRect));
  // True makes the form take its first step on opening, without waiting for a GuideStep event.
  ASSERT_NE(OpenForm<GuideForm>(UIFormId::GuideForm, std::any(true)), nullptr);
  RunFor(1.0);
  EXPECT_EQ(Overlay()->CurrentData()->mTip, "first");
  EXPECT_TRUE(Shown(*Overlay(), "GuidePointTransform/WriteTransform/Tip"));
  EXPECT_EQ(Tip(), "first");
  EXPECT_FALSE(Shown(*Overlay(), "GuidePointTransform/WriteTransform/Finger"));
  auto* frame = static_cast<Engine::RectTransform*>(Overlay()->transform()->Find("GuidePointTransform/WriteTransform"));
  // The target's 300 x 120 grows by 40 and 20. The size is set on the inner node, while the
  // position is read from its parent.
  EXPECT_EQ(frame->sizeDelta(), Engine::Vector2(340, 140));
  const Engine::Vector3 at = Overlay()->transform()->Find("GuidePointTransform")->position();
  EXPECT_NEAR(at.x, 2.0f, 1e-3f);
  EXPECT_NEAR(at.y, 1.0f, 1e-3f);

  Fire(UIChangeEventType::GuideStep);
  RunFor(1.0);
  EXPECT_EQ(Overlay()->CurrentData()->mTip, "second");
  EXPECT_TRUE(Shown(*Overlay(), "GuidePointTransform/WriteTransform/Finger")) << "the finger plays on arrival";

  Fire(UIChangeEventType::GuideStep);
  EXPECT_FALSE(IsOpen(UIFormId::GuideForm));
}

// Until the first GuideStep the form is open but has no current step, so code reading CurrentData
// must allow for null.
TEST_F(GuideOverlay, OpenedWithFalseItWaitsForTheFirstGuideStep) {
  GuideManager::Instance().AddGuide(Guide(1, "only", false, targetRect));
  ASSERT_NE(OpenForm<GuideForm>(UIFormId::GuideForm, std::any(false)), nullptr);
  RunFor(0.5);
  EXPECT_EQ(Overlay()->CurrentData(), nullptr);
  EXPECT_FALSE(Shown(*Overlay(), "GuidePointTransform/WriteTransform/Tip"));
  Fire(UIChangeEventType::GuideStep);
  RunFor(0.5);
  EXPECT_EQ(Tip(), "only");
}

TEST_F(GuideOverlay, FinishNowAndAQueueOfUnreachableStepsEndTheWalkThroughAndClearTheQueue) {
  GuideManager& guides = GuideManager::Instance();
  guides.AddGuide(Guide(1, "shown", false, targetRect));
  guides.AddGuide(Guide(2, "dropped", false, targetRect));
  ASSERT_NE(OpenForm<GuideForm>(UIFormId::GuideForm, std::any(true)), nullptr);
  Fire(UIChangeEventType::GuideFinishNow);
  EXPECT_FALSE(IsOpen(UIFormId::GuideForm));
  EXPECT_TRUE(guides.GuideList.empty());

  // A queue holding only an unreachable step counts as finished: the form closes during opening
  // and clears that step too, which GetNextGuide alone would leave. The pointer from OpenForm is
  // therefore not checked.
  guides.AddGuide(Guide(1000, "never"));
  OpenForm<GuideForm>(UIFormId::GuideForm, std::any(true));
  EXPECT_FALSE(IsOpen(UIFormId::GuideForm));
  EXPECT_TRUE(guides.GuideList.empty());
}

// The click goes straight to the trigger, with no event system and no guide running; the node
// reports it all the same.
TEST_F(GuideOverlay, ATouchNodeReportsClicksOnItsObject) {
  Engine::GameObject* elsewhere = Engine::GameObject::CreateUI("Elsewhere");
  elsewhere->AddComponent<GuideTouchNode>();
  Step();
  auto* trigger = elsewhere->GetComponent<Engine::EventTrigger>();
  ASSERT_NE(trigger, nullptr) << "the node brings its own trigger";
  Engine::PointerEventData click = Pointer({});
  trigger->OnPointerClick(click);
  Step();
  EXPECT_EQ(Heard(UIChangeEventType::TouchOtherGuideTarget), 1);
}

// The Dezod 7 screen's guide on its shipped template, tapped as a finger taps:
// through the event system, at the centre of an element, with the overlay on top.
class LuckyFormGuide : public Testing::LobbyDialogTest {
 protected:
  // Starts the guide, and starts it again from step 1 after an earlier one has ended.
  static constexpr const char* kGuideButton = "Content/ButtonArea/GuideNode/BaseButton";
  // The control each guide step points at.
  static constexpr const char* kGuided[] = {"Content/ContentNode/Sleects/SelectToggle_2",
                                            "Content/ContentNode/Options/Add", "Content/ContentNode/RollDice/Button"};

  // Queued taps are delivered through the EventSystem, so one must exist before the first tap. A
  // fatal failure here keeps the test body from running, so the tests use form without a null
  // check.
  void SetUp() override {
    LobbyDialogTest::SetUp();
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    GuideManager::Instance().ClearQueue();
    form = OpenForm<LuckyForm>(UIFormId::LuckyForm);
    ASSERT_NE(form, nullptr);
  }
  // A tap at the centre of the element at `path` of the screen, then the
  // frames for the events it sets off.
  void TapOn(const std::string& path) {
    // A failed assertion leaves only TapOn, and the calling test carries on with its next line.
    const auto at = Testing::ScreenCentreIn(*form, path);
    ASSERT_TRUE(at) << path;
    Testing::QueueTap(*at);
    Step(5);
  }
  bool Guiding() const { return IsOpen(UIFormId::GuideForm); }
  // Gives 0 when the overlay is closed or has no step yet; the guide's own steps count from 1.
  int ShownStep() const {
    auto* overlay = GetForm<GuideForm>(UIFormId::GuideForm);
    return overlay && overlay->CurrentData() ? overlay->CurrentData()->mIndex : 0;
  }

  LuckyForm* form = nullptr;
};

TEST_F(LuckyFormGuide, TapsOnTheGuidedControlsWalkThroughTheGuideWithoutEndingIt) {
  TapOn(kGuideButton);
  ASSERT_TRUE(Guiding());
  EXPECT_TRUE(LuckyManager::Instance().IsGuide);
  EXPECT_EQ(form->guideIndex, 1);
  EXPECT_EQ(ShownStep(), 1);
  // The first tap gives one GuideStep and guideIndex 2. The third gives guideIndex 4, and by then
  // the overlay is closed, so the shown step is compared only for the first two.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(kGuided[i]);
    TapOn(kGuided[i]);
    EXPECT_EQ(Heard(UIChangeEventType::GuideStep), i + 1);
    EXPECT_EQ(form->guideIndex, i + 2);
    if (i < 2) {
      EXPECT_EQ(ShownStep(), i + 2) << "the overlay shows the next step";
    }
  }
  EXPECT_FALSE(Guiding()) << "the last step empties the queue";
  EXPECT_FALSE(LuckyManager::Instance().IsGuide);
  EXPECT_EQ(Heard(UIChangeEventType::TouchOtherGuideTarget), 0) << "no tap on a control reaches the background";
  EXPECT_EQ(Heard(UIChangeEventType::GuideFinishNow), 0);
}

// Leaving the screen during its guide ends the guide with it.
TEST_F(LuckyFormGuide, BackDuringTheGuideEndsIt) {
  TapOn(kGuideButton);
  ASSERT_TRUE(Guiding());
  TapOn("Content/ButtonArea/BackBtn");
  EXPECT_FALSE(IsOpen(UIFormId::LuckyForm));
  // The screen announces the end itself when it closes; the overlay is a separate form that reacts
  // to this event.
  EXPECT_EQ(Heard(UIChangeEventType::GuideFinishNow), 1);
  EXPECT_FALSE(Guiding()) << "no frame is left over the next screen";
  EXPECT_TRUE(GuideManager::Instance().GuideList.empty());
  EXPECT_FALSE(LuckyManager::Instance().IsGuide);
}

// At each step, a tap on the screen beside the guided control ends the guide:
// the overlay closes with its queue and the screen forgets its place; the
// control that was pointed at no longer moves a guide on.
TEST_F(LuckyFormGuide, ATapBesideTheGuidedControlEndsTheGuideAtAnyStep) {
  TapOn("Content/TitleNode/BaseText");
  EXPECT_EQ(Heard(UIChangeEventType::TouchOtherGuideTarget), 1) << "the background reports taps";
  EXPECT_EQ(Heard(UIChangeEventType::GuideFinishNow), 0) << "without a guide there is nothing to end";

  struct Case {
    int stepsTaken;
    const char* beside;
  };
  // Each case takes that many guided taps first, so the tap beside comes at step 1, 2 or 3.
  const Case cases[] = {{0, "Content/TitleNode/BaseText"},
                        {1, "Content/ContentNode/Options/HBLayer/CoinTxt"},
                        {2, "Content/ContentNode/Record"}};
  // Heard counts add up over the whole test, so the expected number of ends grows by one per case.
  int ended = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.beside);
    TapOn(kGuideButton);
    ASSERT_TRUE(Guiding());
    for (int i = 0; i < c.stepsTaken; ++i) TapOn(kGuided[i]);
    ASSERT_EQ(ShownStep(), c.stepsTaken + 1);
    // Read afresh in each case, since the tap before the loop has already been counted once.
    const int touches = Heard(UIChangeEventType::TouchOtherGuideTarget);

    TapOn(c.beside);
    EXPECT_EQ(Heard(UIChangeEventType::TouchOtherGuideTarget), touches + 1);
    EXPECT_EQ(Heard(UIChangeEventType::GuideFinishNow), ++ended);
    EXPECT_FALSE(Guiding());
    EXPECT_TRUE(GuideManager::Instance().GuideList.empty()) << "the steps left are dropped";
    EXPECT_FALSE(LuckyManager::Instance().IsGuide);
    EXPECT_EQ(form->guideIndex, 0);

    // Read after the guide has ended, because the guided taps of this and earlier cases have
    // raised the count.
    const int steps = Heard(UIChangeEventType::GuideStep);
    TapOn(kGuided[c.stepsTaken]);
    EXPECT_EQ(Heard(UIChangeEventType::GuideStep), steps);
  }
}

}  // namespace
