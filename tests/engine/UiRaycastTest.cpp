/*
 * Checks which graphics lie under a screen point and in what order, front to back. Each test
 * builds canvases and images with the fixture's helpers, then compares the names returned by
 * HitNames with the expected list. Between them the tests cover the sorting of canvases and
 * siblings, the filters that remove a graphic (groups, flags, inactive objects, masks), canvas
 * scaling, and the path of a queued pointer event to the event system.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/InputEvents.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "UiFixture.h"

namespace {

using Engine::Vector2;
using ::testing::ElementsAre;

class UiRaycast : public UiTesting::UiTest {};

TEST_F(UiRaycast, TopCanvasFirstThenLaterSiblingsFirst) {
  // Created in front-to-back order opposite to their sorting: the order must
  // come from the sorting orders, not from creation.
  Engine::Canvas* high = MakeCanvas("High", 10);
  Engine::Canvas* low = MakeCanvas("Low", 2);
  MakeImage("LowBack", low->transform(), {0, 0}, {400, 400});
  MakeImage("LowFront", low->transform(), {0, 0}, {200, 200});
  MakeImage("HighPanel", high->transform(), {0, 0}, {300, 300});

  // Canvas order decides first, 10 over 2; within Low the later sibling LowFront comes before
  // LowBack.
  EXPECT_THAT(HitNames(Screen({0, 0})), ElementsAre("HighPanel", "LowFront", "LowBack"));
  // At x = 180 the point is past the half widths of HighPanel (150) and LowFront (100) but still
  // inside LowBack's 200.
  EXPECT_THAT(HitNames(Screen({180, 0})), ElementsAre("LowBack"));

  // 1 is now below Low's 2, so the whole High canvas moves behind, with no frame stepped in
  // between.
  high->SetSortingOrder(1);
  EXPECT_THAT(HitNames(Screen({0, 0})), ElementsAre("LowFront", "LowBack", "HighPanel"));
}

TEST_F(UiRaycast, NestedCanvasSortsOnItsOwnOnlyWhenItOverrides) {
  Engine::Canvas* root = MakeCanvas("Root", 5);
  // The 100 given here has no effect until overriding is switched on; until then the nested canvas
  // reports its root's 5.
  Engine::Canvas* popup = MakeCanvas("Popup", 100, root->transform());
  MakeImage("PopupImage", popup->transform(), {0, 0}, {100, 100});
  MakeImage("RootImage", root->transform(), {0, 0}, {100, 100});

  // Without override the popup draws with its root, in hierarchy order.
  EXPECT_EQ(popup->sortingOrder(), 5);
  // RootImage was added to the root after the popup, so as the later sibling it is in front.
  EXPECT_THAT(HitNames(Screen({0, 0})), ElementsAre("RootImage", "PopupImage"));

  popup->SetOverrideSorting(true);
  EXPECT_EQ(popup->sortingOrder(), 100);
  EXPECT_THAT(HitNames(Screen({0, 0})), ElementsAre("PopupImage", "RootImage"));
}

TEST_F(UiRaycast, SortingOrderIsClampedToSixteenBits) {
  Engine::Canvas* canvas = MakeCanvas("C");
  canvas->SetSortingOrder(40000);
  // The order is held to -32768..32767, so 40000 stops at the upper bound instead of wrapping
  // round to a negative order.
  EXPECT_EQ(canvas->sortingOrder(), 32767);
  canvas->SetSortingOrder(-40000);
  EXPECT_EQ(canvas->sortingOrder(), -32768);
}

TEST_F(UiRaycast, BlockingGroupRaycastTargetAndInactiveObjectsAreSkipped) {
  Engine::Canvas* back = MakeCanvas("Back", 0);
  Engine::Canvas* front = MakeCanvas("Front", 1);
  MakeImage("BackImage", back->transform(), {0, 0}, {500, 500});
  Engine::Image* panel = MakeImage("FrontPanel", front->transform(), {0, 0}, {500, 500});
  Engine::Image* child = MakeImage("FrontChild", panel->transform(), {0, 0}, {100, 100});
  // The group sits on the panel, and its setting reaches FrontChild below it as well.
  auto* group = panel->gameObject()->AddComponent<Engine::CanvasGroup>();

  EXPECT_THAT(HitNames(Screen({0, 0})), ElementsAre("FrontChild", "FrontPanel", "BackImage"));

  group->blocksRaycasts = false;  // the whole subtree lets the pointer through
  EXPECT_THAT(HitNames(Screen({0, 0})), ElementsAre("BackImage"));

  // Blocking is restored first, so the child's own flag is the only thing that can remove it. The
  // flag is not inherited: the panel is still hit.
  group->blocksRaycasts = true;
  child->raycastTarget = false;
  panel->gameObject()->SetActive(true);
  EXPECT_THAT(HitNames(Screen({0, 0})), ElementsAre("FrontPanel", "BackImage"));

  panel->gameObject()->SetActive(false);
  EXPECT_THAT(HitNames(Screen({0, 0})), ElementsAre("BackImage"));
}

TEST_F(UiRaycast, ChildGroupCanIgnoreTheBlockingParentGroup) {
  Engine::Canvas* canvas = MakeCanvas("C");
  Engine::Image* panel = MakeImage("Panel", canvas->transform(), {0, 0}, {500, 500});
  Engine::Image* child = MakeImage("Child", panel->transform(), {0, 0}, {100, 100});
  panel->gameObject()->AddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;
  // Stops the search for groups at the child, so the panel's non-blocking group no longer counts
  // for it. The panel itself stays transparent to the pointer.
  child->gameObject()->AddComponent<Engine::CanvasGroup>()->ignoreParentGroups = true;
  EXPECT_THAT(HitNames(Screen({0, 0})), ElementsAre("Child"));
}

TEST_F(UiRaycast, MasksClipChildrenButNotTheMaskItself) {
  Engine::Canvas* canvas = MakeCanvas("C");
  Engine::Image* viewport = MakeImage("Viewport", canvas->transform(), {0, 0}, {200, 200});
  viewport->gameObject()->AddComponent<Engine::Mask>()->showMaskGraphic = false;
  MakeImage("Row", viewport->transform(), {0, 150}, {200, 200});  // half outside

  // Row covers y 50 to 250 and Viewport -100 to 100, so y = 80 is in both. y = 150 is inside Row
  // but outside the mask. Viewport is hit even though its mask graphic is not shown.
  EXPECT_THAT(HitNames(Screen({0, 80})), ElementsAre("Row", "Viewport"));
  EXPECT_TRUE(HitNames(Screen({0, 150})).empty());

  Engine::RectTransform* clip = MakeRect("Clip", canvas->transform(), {300, 0}, {100, 100});
  clip->gameObject()->AddComponent<Engine::RectMask2D>();
  MakeImage("Clipped", clip, {0, 0}, {300, 300});
  // Clip has a mask but no graphic, so it never appears in the list itself. Its half height is 50:
  // y = 40 passes, y = 80 is cut although Clipped reaches 150.
  EXPECT_THAT(HitNames(Screen({300, 40})), ElementsAre("Clipped"));
  EXPECT_TRUE(HitNames(Screen({300, 80})).empty());
}

TEST_F(UiRaycast, ScalerMapsTheReferenceCanvasOntoTheScreen) {
  Engine::Screen::SetSize(540, 960);
  Engine::Canvas* canvas = MakeCanvas("C");
  auto* scaler = canvas->gameObject()->AddComponent<Engine::CanvasScaler>();
  // 1 matches the height alone: 960 / 1920 = 0.5, and the canvas then measures 540 / 0.5 by 960 /
  // 0.5 units.
  scaler->matchWidthOrHeight = 1.0f;
  // Brings scale and rect up to date at once, without stepping a frame, before they are read.
  Engine::Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  EXPECT_EQ(canvas->rectTransform()->rect().size(), Vector2(1080, 1920));

  // A 200-unit square at the reference canvas's right edge is 100 pixels wide on screen.
  MakeImage("Edge", canvas->transform(), {440, 0}, {200, 200});
  // The points here are raw pixels. The square spans 340 to 540 units from the centre; halved and
  // added to the centre pixel 270 that gives 440 to 540, so 535 is inside and 430 outside.
  EXPECT_THAT(HitNames({535, 480}), ElementsAre("Edge"));
  EXPECT_TRUE(HitNames({430, 480}).empty());

  // Blending width and height: a wide screen matched halfway.
  scaler->matchWidthOrHeight = 0.5f;
  // The width ratio is 2160 / 1080 = 2 and the height ratio 1. The blend is geometric, 2^0.5 *
  // 1^0.5 = 1.414, where a plain average would give 1.5.
  EXPECT_FLOAT_EQ(scaler->ScaleFactorFor(2160, 1920), std::sqrt(2.0f));
}

TEST_F(UiRaycast, QueuedPointerEventsReachTheEventSystemEachFrame) {
  Engine::Canvas* canvas = MakeCanvas("C");
  MakeImage("Panel", canvas->transform(), {0, 0}, {200, 200});
  // Push only queues the event. The pointer state changes in the next Step, which also empties the
  // queue.
  Engine::InputEvents::Push(Engine::InputEvent::Pointer(Engine::InputEventType::PointerMove, -1, Screen({0, 0})));
  EXPECT_FALSE(events->IsPointerOverGameObject());
  Step();
  EXPECT_TRUE(events->IsPointerOverGameObject());
  EXPECT_EQ(Engine::InputEvents::count(), 0u);
  Engine::InputEvents::Push(Engine::InputEvent::Pointer(Engine::InputEventType::PointerMove, -1, Screen({400, 0})));
  Step();
  EXPECT_FALSE(events->IsPointerOverGameObject());
}

}  // namespace
