/*
 * Checks the UI widgets through what a user would notice: which objects a screen point hits, what
 * is sorted above what, which field has the focus and which list rows are shown. The widget tests
 * build a small canvas, add the component and, where it does its work in the first frame, call
 * Step before checking. The list tests instead move the content by hand and fire the scroll event,
 * then compare the row indices passed to the update callback with the pool of row objects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/render/PixelBuffer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/world/Collider2D.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/UiFixture.h"
#include "runtime/ui/GraphicRect.h"
#include "runtime/ui/InputFieldReactive.h"
#include "runtime/ui/UIAlphaButton.h"
#include "runtime/ui/UIDepth.h"
#include "runtime/ui/UIPolygonButton.h"
#include "runtime/ui/UIVertical.h"

namespace {

using Engine::Vector2;
using ::testing::ElementsAre;

class UIWidgetsTest : public UiTesting::UiTest {};

TEST_F(UIWidgetsTest, AlphaButtonTakesClicksOnlyWhereTheImageIsHalfOpaque) {
  // A 4 x 1 texture: the left half at alpha 127 (just under half), the right half at 128.
  Engine::Texture texture(4, 1);
  // The threshold of 0.5 falls between the two alphas: 127 / 255 is about 0.498 and 128 / 255
  // about 0.502.
  Engine::PixelBuffer pixels(4, 1);
  pixels.rgba = {255, 255, 255, 127, 255, 255, 255, 127, 255, 255, 255, 128, 255, 255, 255, 128};
  texture.SetPixels(pixels);
  auto sprite = Engine::Sprite::Create(&texture, {0, 0, 4, 1}, {0.5f, 0.5f});

  Engine::Canvas* canvas = MakeCanvas("C");
  // The image is 200 wide and centred, so x = -50 lies a quarter of the way across, in the left
  // half of the texture, and x = 50 lies in the right half.
  Engine::Image* image = MakeImage("Button", canvas->transform(), {0, 0}, {200, 100});
  image->SetSprite(sprite.get());
  image->gameObject()->AddComponent<QZ::UIAlphaButton>();
  EXPECT_THAT(HitNames(Screen({-50, 0})), ElementsAre("Button")) << "every pixel counts before the first frame";
  // The component sets the image's threshold in its first frame, so the same point that was hit
  // before is now refused.
  Step();
  EXPECT_EQ(image->alphaHitTestMinimumThreshold(), 0.5f);
  EXPECT_TRUE(HitNames(Screen({-50, 0})).empty());
  EXPECT_THAT(HitNames(Screen({50, 0})), ElementsAre("Button"));
}

TEST_F(UIWidgetsTest, PolygonButtonCountsClicksInsideItsColliderOnly) {
  Engine::Canvas* canvas = MakeCanvas("C");
  auto* rect = MakeRect("Round", canvas->transform(), {0, 0}, {200, 200});
  auto* button = rect->gameObject()->AddComponent<QZ::UIPolygonButton>();
  auto* area = rect->gameObject()->AddComponent<Engine::CircleCollider2D>();
  area->radius = 100.0f;  // overlay canvas: world units are screen pixels

  // (0, 90) is 90 from the centre, inside the radius of 100. (90, 90) is about 127 away, yet still
  // inside the 200 x 200 rect.
  EXPECT_THAT(HitNames(Screen({0, 90})), ElementsAre("Round"));
  EXPECT_TRUE(HitNames(Screen({90, 90})).empty()) << "inside the rect, outside the circle";
  // The button takes part in hit tests but contributes no triangles, so it draws nothing.
  Engine::UIMesh mesh;
  button->PopulateMesh(mesh);
  EXPECT_EQ(mesh.triangleCount(), 0);

  auto* bare = MakeRect("Bare", canvas->transform(), {300, 0}, {100, 100});
  // The collider defines the clickable area, so without one even the centre of the rect is not
  // hit.
  bare->gameObject()->AddComponent<QZ::UIPolygonButton>();
  EXPECT_TRUE(HitNames(Screen({300, 0})).empty()) << "no collider: no clicks";

  // An invisible rect still catches clicks.
  auto* blocker = MakeRect("Blocker", canvas->transform(), {-300, 0}, {100, 100});
  auto* graphic = blocker->gameObject()->AddComponent<QZ::GraphicRect>();
  EXPECT_THAT(HitNames(Screen({-300, 0})), ElementsAre("Blocker"));
  graphic->PopulateMesh(mesh);
  EXPECT_EQ(mesh.triangleCount(), 0);
}

TEST_F(UIWidgetsTest, DepthSetsCanvasOrRendererSortingWhenFirstRun) {
  Engine::Canvas* canvas = MakeCanvas("C");
  auto* popup = MakeRect("Popup", canvas->transform(), {0, 0}, {10, 10})->gameObject();
  // The order is set after AddComponent and still counts, because UIDepth applies it in its first
  // frame.
  popup->AddComponent<QZ::UIDepth>()->order = 42;
  Step();
  auto* own = popup->GetComponent<Engine::Canvas>();
  // MakeRect was followed only by adding UIDepth, so the Canvas and the raycaster found here were
  // added by it. The raycaster lets the popup, now on a canvas of its own, still receive clicks.
  ASSERT_NE(own, nullptr);
  EXPECT_NE(popup->GetComponent<Engine::GraphicRaycaster>(), nullptr);
  EXPECT_TRUE(own->overrideSorting());
  EXPECT_EQ(own->sortingOrder(), 42);

  auto* board = Engine::GameObject::Create("Board");
  auto* hidden = Engine::GameObject::Create("Hidden", board->transform());
  auto* renderer = hidden->AddComponent<Engine::SpriteRenderer>();
  // Deactivated before UIDepth first runs, so a search that skips inactive children would miss
  // this renderer.
  hidden->SetActive(false);
  auto* depth = board->AddComponent<QZ::UIDepth>();
  // With isUI off, the order goes to the renderers below the object and no Canvas is added.
  depth->isUI = false;
  depth->order = 7;
  Step();
  EXPECT_EQ(renderer->sortingOrder(), 7) << "inactive renderers too";
  EXPECT_EQ(board->GetComponent<Engine::Canvas>(), nullptr);
}

TEST_F(UIWidgetsTest, PressOnAFieldClosesTheOnScreenKeyboard) {
  Engine::Canvas* canvas = MakeCanvas("C");
  auto* rect = MakeRect("Field", canvas->transform(), {0, 0}, {300, 60});
  rect->gameObject()->AddComponent<Engine::Image>();
  auto* field = rect->gameObject()->AddComponent<Engine::InputField>();
  auto* reactive = rect->gameObject()->AddComponent<QZ::InputFieldReactive>();
  // The component finds the InputField on its own object; the field is added first.
  EXPECT_EQ(reactive->m_InputField.get(), field);

  Click(Screen({0, 0}));
  ASSERT_TRUE(field->isFocused());
  Down(Screen({0, 0}));  // no on-screen keyboard on the desktop: the field keeps the keyboard
  Up(Screen({0, 0}));
  EXPECT_TRUE(field->isFocused());

  // The hook replaces the platform's answer, so the keyboard case can be tested on a desktop.
  QZ::InputFieldReactive::IsOnScreenKeyboardOpen = [] { return true; };
  // The press alone takes the focus away; no release is sent before the check.
  Down(Screen({0, 0}));
  EXPECT_FALSE(field->isFocused());
  // The hook is static and would otherwise stay in force for later tests.
  QZ::InputFieldReactive::IsOnScreenKeyboardOpen = nullptr;
}

class UIVerticalTest : public UiTesting::UiTest {
 protected:
  // A 100 x 500 list ("Viewport/Content" and the template "Viewport/item").
  QZ::UIVertical* MakeList() {
    Engine::Canvas* canvas = MakeCanvas("C");
    auto* list = MakeRect("List", canvas->transform(), {0, 0}, {100, 500});
    auto* viewport = MakeRect("Viewport", list, {0, 0}, {100, 500});
    content = MakeRect("Content", viewport, {0, 0}, {100, 0});
    MakeRect("item", viewport, {0, 0}, {100, 100});
    scroll = list->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    auto* vertical = list->gameObject()->AddComponent<QZ::UIVertical>();
    // Items of 100 x 100 in one column and five rows: 5 * 100 fills the viewport's height of 500
    // exactly.
    vertical->Init(100, 100, 1, 5);
    return vertical;
  }
  // Row objects carry their item index as name. Pooled objects not in use are inactive and are
  // skipped. The names come in child order, which need not be index order once the pool has been
  // reused.
  std::vector<std::string> ShownNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < content->childCount(); ++i) {
      Engine::GameObject* item = content->GetChild(i)->gameObject();
      if (item->activeSelf()) names.push_back(item->name());
    }
    return names;
  }

  Engine::RectTransform* content = nullptr;
  Engine::ScrollRect* scroll = nullptr;
  // Indices passed to the update callback, in call order. Tests clear it before a step to see just
  // that step's updates.
  std::vector<int> updated;
};

TEST_F(UIVerticalTest, KeepsAFixedPoolAndMovesItWhileScrolling) {
  QZ::UIVertical* list = MakeList();
  EXPECT_EQ(list->m_createCount, 7) << "5 rows + 2 spare";

  list->InitList(3, [&](Engine::GameObject*, int index) { updated.push_back(index); });
  EXPECT_THAT(updated, ElementsAre(0, 1, 2));
  EXPECT_THAT(ShownNames(), ElementsAre("0", "1", "2"));

  updated.clear();
  // Fifty items need a height of 50 * 100 = 5000, but only the seven pooled rows are created and
  // filled.
  list->InitList(50, [&](Engine::GameObject*, int index) { updated.push_back(index); });
  EXPECT_EQ(content->childCount(), 7);
  EXPECT_EQ(content->sizeDelta().y, 5000.0f);
  EXPECT_EQ(updated.size(), 7u);

  // Scroll two and a half rows down: rows 0 and 1 leave, 7 and 8 come in.
  updated.clear();
  content->SetAnchoredPosition({0, 250});
  // The content was moved directly, so the event that UIVertical listens to is fired by hand. An
  // offset of 250 gives 250 / 100 = 2 as the first row and 2 + 7 - 1 = 8 as the last.
  scroll->onValueChanged.Invoke(scroll->normalizedPosition());
  EXPECT_THAT(updated, ElementsAre(7, 8));
  EXPECT_EQ(content->childCount(), 7) << "no new objects";
  EXPECT_THAT(ShownNames(), ::testing::UnorderedElementsAre("2", "3", "4", "5", "6", "7", "8"));
  auto* item7 = dynamic_cast<Engine::RectTransform*>(content->Find("7"));
  ASSERT_NE(item7, nullptr);
  // Rows run downwards from the top, so row 7 sits at -7 * 100.
  EXPECT_EQ(item7->anchoredPosition(), Vector2(0, -700));

  // At the end the window stops at the last item.
  updated.clear();
  // 4600 / 100 would make row 46 the first, and seven rows from there would run past item 49. The
  // start is held at 50 - 7 = 43.
  content->SetAnchoredPosition({0, 4600});
  scroll->onValueChanged.Invoke(scroll->normalizedPosition());
  EXPECT_EQ(list->m_startIndex, 43);
  EXPECT_EQ(list->m_endIndex, 49);

  // A refresh keeps the scroll position.
  updated.clear();
  // The shown rows are filled again through the new callback, starting at 43 and not at 0.
  list->Refresh(50, [&](Engine::GameObject*, int index) { updated.push_back(index); });
  EXPECT_THAT(updated, ElementsAre(43, 44, 45, 46, 47, 48, 49));
}

// Gaps widen the content by the gaps between the columns and step the items
// by item plus gap; a single column stays as wide as its items.
TEST_F(UIVerticalTest, OffsetsWidenTheContentByTheGapsBetweenItems) {
  QZ::UIVertical* list = MakeList();
  // The first value is the gap between columns and the second the gap between rows. With one
  // column the 10 has no effect; row 2 sits at -2 * (100 + 20) = -240.
  list->SetOffset(10, 20);
  list->InitList(3, [](Engine::GameObject*, int) {});
  EXPECT_EQ(content->sizeDelta(), Vector2(100, 3 * 100 + 2 * 20));
  EXPECT_EQ(dynamic_cast<Engine::RectTransform*>(content->Find("2"))->anchoredPosition(), Vector2(0, -240));

  list->Init(100, 100, 3, 5);  // three columns (the rows get the spare lines)
  list->SetOffset(10, 20);
  // Seven items in three columns take three rows. Item 5 is in column 5 % 3 = 2 and row 5 / 3 = 1,
  // so it sits at x = 2 * 110 = 220 and y = -120.
  list->InitList(7, [](Engine::GameObject*, int) {});
  EXPECT_EQ(content->sizeDelta(), Vector2(3 * 100 + 2 * 10, 3 * 100 + 2 * 20));
  EXPECT_EQ(dynamic_cast<Engine::RectTransform*>(content->Find("5"))->anchoredPosition(), Vector2(220, -120));
}

TEST_F(UIVerticalTest, AnEmptyGridIsRefused) {
  auto* go = MakeRect("Empty", MakeCanvas("C")->transform(), {0, 0}, {10, 10})->gameObject();
  auto* list = go->AddComponent<QZ::UIVertical>();
  // Both counts are unusable here, yet a single error is logged.
  list->Init(10, 10, 0, -2);
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "横纵不能为0！"), 1);
}

}  // namespace
