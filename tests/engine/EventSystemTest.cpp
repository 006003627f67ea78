#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/events/EventHandlers.h"
#include "engine/events/EventTrigger.h"
#include "engine/events/PointerEventData.h"
#include "engine/scene/Destroy.h"
#include "engine/ui/Button.h"

namespace {

using Engine::PointerEventData;
using Engine::Vector2;
using ::testing::ElementsAre;

// Records every pointer event it receives as "name.Event".
class Recorder : public Engine::Behaviour,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerClickHandler,
                 public Engine::IPointerEnterHandler,
                 public Engine::IPointerExitHandler,
                 public Engine::IInitializePotentialDragHandler,
                 public Engine::IBeginDragHandler,
                 public Engine::IDragHandler,
                 public Engine::IEndDragHandler,
                 public Engine::IDropHandler {
 public:
  explicit Recorder(std::vector<std::string>* log) : log_(log) {}

  void OnPointerDown(PointerEventData&) override { Add("Down"); }
  void OnPointerUp(PointerEventData&) override { Add("Up"); }
  void OnPointerClick(PointerEventData& e) override { Add("Click" + std::to_string(e.clickCount)); }
  void OnPointerEnter(PointerEventData&) override { Add("Enter"); }
  void OnPointerExit(PointerEventData&) override { Add("Exit"); }
  void OnInitializePotentialDrag(PointerEventData&) override { Add("InitDrag"); }
  void OnBeginDrag(PointerEventData& e) override {
    Add("BeginDrag");
    beginDelta = e.position - e.pressPosition;
  }
  void OnDrag(PointerEventData& e) override {
    Add("Drag");
    lastDelta = e.delta;
  }
  void OnEndDrag(PointerEventData&) override { Add("EndDrag"); }
  void OnDrop(PointerEventData&) override { Add("Drop"); }

  Vector2 beginDelta;
  Vector2 lastDelta;

 private:
  void Add(const std::string& what) { log_->push_back(gameObject()->name() + "." + what); }
  std::vector<std::string>* log_;
};

class EventSystemEvents : public UiTesting::UiTest {
 protected:
  std::vector<std::string> log;
};

TEST_F(EventSystemEvents, ClickOnAChildImageReachesTheButtonAbove) {
  Engine::Canvas* canvas = MakeCanvas("C");
  auto* button = MakeImage("Button", canvas->transform(), {0, 0}, {300, 120})->gameObject()->AddComponent<Engine::Button>();
  MakeImage("Icon", button->transform(), {0, 0}, {80, 80});  // no handlers of its own
  int clicks = 0;
  const auto token = button->onClick.AddListener([&] { ++clicks; });

  Click(Screen({0, 0}));
  EXPECT_EQ(clicks, 1);
  const Engine::PointerEventData* data = events->pointerData(Engine::InputEvent::kLeftMouse);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->pointerPressRaycast.gameObject.get(), button->transform()->Find("Icon")->gameObject());

  // Released away from the button: no click.
  Down(Screen({0, 0}));
  Up(Screen({0, 400}));
  EXPECT_EQ(clicks, 1);

  // Not interactable: no click; listeners removed by token: no call.
  button->SetInteractable(false);
  Click(Screen({0, 0}));
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(true);
  EXPECT_TRUE(button->onClick.RemoveListener(token));
  Click(Screen({0, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemEvents, ListenersOwnedByADestroyedObjectAreNotCalled) {
  Engine::Canvas* canvas = MakeCanvas("C");
  auto* button = MakeImage("Button", canvas->transform(), {0, 0}, {300, 120})->gameObject()->AddComponent<Engine::Button>();
  Engine::GameObject* owner = Engine::GameObject::Create("Owner");
  int ownerCalls = 0, freeCalls = 0;
  button->onClick.AddListener([&] { ++ownerCalls; }, owner);
  button->onClick.AddListener([&] { ++freeCalls; });
  EXPECT_EQ(button->onClick.RemoveListeners(nullptr), 0);
  Engine::DestroyImmediate(owner);
  Click(Screen({0, 0}));
  EXPECT_EQ(ownerCalls, 0);
  EXPECT_EQ(freeCalls, 1);
  button->onClick.RemoveAllListeners();
  EXPECT_EQ(button->onClick.listenerCount(), 0);
}

TEST_F(EventSystemEvents, AClickThatTurnsTheEventSystemOffAndOnAgainIsSafe) {
  // Input is blocked for a request that fails at once and so is unblocked in the same click.
  Engine::Canvas* canvas = MakeCanvas("C");
  auto* button = MakeImage("Button", canvas->transform(), {0, 0}, {300, 120})->gameObject()->AddComponent<Engine::Button>();
  int clicks = 0;
  button->onClick.AddListener([&] {
    ++clicks;
    events->SetEnabled(false);
    events->SetEnabled(true);
  });
  Click(Screen({0, 0}));
  Click(Screen({0, 0}));
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemEvents, DragBeginsOnlyPastTheThreshold) {
  Engine::Canvas* canvas = MakeCanvas("C");
  Engine::Image* image = MakeImage("Pad", canvas->transform(), {0, 0}, {600, 600});
  auto* pad = image->gameObject()->AddComponent<Recorder>(&log);
  events->pixelDragThreshold = 10;

  Down(Screen({0, 0}));
  Move(Screen({6, 0}));  // under the threshold: no drag yet
  Move(Screen({12, 0}));
  Move(Screen({40, 5}));
  Up(Screen({40, 5}));
  // The pressed object is the dragged one, so it still gets its click (with
  // the dragging flag set); an object that must not click after a drag checks it.
  EXPECT_THAT(log, ElementsAre("Pad.Down", "Pad.InitDrag", "Pad.Enter", "Pad.BeginDrag", "Pad.Drag", "Pad.Drag",
                               "Pad.Up", "Pad.Click1", "Pad.EndDrag"));
  EXPECT_EQ(pad->beginDelta, Vector2(12, 0));
  EXPECT_EQ(pad->lastDelta, Vector2(28, 5));

  // A small wobble is no drag.
  log.clear();
  RunFor(0.5);
  Down(Screen({0, 0}));
  Move(Screen({5, 5}));
  Up(Screen({5, 5}));
  EXPECT_THAT(log, ElementsAre("Pad.Down", "Pad.InitDrag", "Pad.Up", "Pad.Click1"));
}

TEST_F(EventSystemEvents, DraggingAnotherObjectThanThePressedOneReleasesThePress) {
  Engine::Canvas* canvas = MakeCanvas("C");
  Engine::Image* list = MakeImage("List", canvas->transform(), {0, 0}, {600, 600});
  Engine::Image* row = MakeImage("Row", list->transform(), {0, 0}, {600, 100});
  list->gameObject()->AddComponent<Recorder>(&log);
  // The row only takes clicks; drags go to the list above it.
  auto* rowButton = row->gameObject()->AddComponent<Engine::Button>();
  int clicks = 0;
  rowButton->onClick.AddListener([&] { ++clicks; });

  Down(Screen({0, 0}));
  Move(Screen({0, 50}));
  Up(Screen({0, 50}));
  EXPECT_EQ(clicks, 0);
  EXPECT_THAT(log,
              ElementsAre("List.InitDrag", "List.Enter", "List.BeginDrag", "List.Drag", "List.Drop", "List.EndDrag"));
}

TEST_F(EventSystemEvents, EnterAndExitWalkTheHierarchyUpToTheCommonParent) {
  Engine::Canvas* canvas = MakeCanvas("C");
  Engine::Image* panel = MakeImage("Panel", canvas->transform(), {0, 0}, {800, 800});
  Engine::Image* a = MakeImage("A", panel->transform(), {-200, 0}, {100, 100});
  Engine::Image* b = MakeImage("B", panel->transform(), {200, 0}, {100, 100});
  for (Engine::Component* c : {static_cast<Engine::Component*>(panel), static_cast<Engine::Component*>(a),
                               static_cast<Engine::Component*>(b)}) {
    c->gameObject()->AddComponent<Recorder>(&log);
  }
  Move(Screen({-200, 0}));
  Move(Screen({200, 0}));
  Move(Screen({0, 700}));  // off everything
  EXPECT_THAT(log, ElementsAre("A.Enter", "Panel.Enter", "A.Exit", "B.Enter", "Panel.Exit", "B.Exit"));
  EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(EventSystemEvents, RepeatedQuickPressesCountClicks) {
  Engine::Canvas* canvas = MakeCanvas("C");
  MakeImage("Pad", canvas->transform(), {0, 0}, {600, 600})->gameObject()->AddComponent<Recorder>(&log);
  Click(Screen({0, 0}));
  Step();
  Click(Screen({0, 0}));
  RunFor(0.5);
  Click(Screen({0, 0}));
  EXPECT_THAT(log, ElementsAre("Pad.Down", "Pad.InitDrag", "Pad.Enter", "Pad.Up", "Pad.Click1", "Pad.Down",
                               "Pad.InitDrag", "Pad.Up", "Pad.Click2", "Pad.Down", "Pad.InitDrag", "Pad.Up",
                               "Pad.Click1"));
}

TEST_F(EventSystemEvents, TouchEndsWithAnExitAndForgetsThePointer) {
  Engine::Canvas* canvas = MakeCanvas("C");
  MakeImage("Pad", canvas->transform(), {0, 0}, {600, 600})->gameObject()->AddComponent<Recorder>(&log);
  Send(Engine::InputEventType::PointerDown, Screen({0, 0}), 0);
  EXPECT_TRUE(events->IsPointerOverGameObject(0));
  Send(Engine::InputEventType::PointerUp, Screen({0, 0}), 0);
  EXPECT_THAT(log, ElementsAre("Pad.Down", "Pad.InitDrag", "Pad.Enter", "Pad.Up", "Pad.Click1", "Pad.Exit"));
  EXPECT_FALSE(events->IsPointerOverGameObject(0));
  EXPECT_EQ(events->pointerData(0), nullptr);
}

TEST_F(EventSystemEvents, EventTriggerEntriesGetThePointerData) {
  Engine::Canvas* canvas = MakeCanvas("C");
  Engine::Image* area = MakeImage("TouchArea", canvas->transform(), {0, 0}, {1080, 1920});
  area->SetColor(Engine::Color::clear());
  auto* trigger = area->gameObject()->AddComponent<Engine::EventTrigger>();
  std::vector<Vector2> taps;
  trigger->AddEntry(Engine::EventTriggerType::PointerClick).callback.AddListener([&](Engine::BaseEventData& data) {
    taps.push_back(dynamic_cast<PointerEventData&>(data).position);
  });
  int downs = 0;
  trigger->AddEntry(Engine::EventTriggerType::PointerDown).callback.AddListener([&](Engine::BaseEventData&) { ++downs; });
  Click({100, 200});
  Click({700, 1500});
  EXPECT_THAT(taps, ElementsAre(Vector2(100, 200), Vector2(700, 1500)));
  EXPECT_EQ(downs, 2);
}

TEST_F(EventSystemEvents, AHandlerThatThrowsDoesNotStopTheOthers) {
  Engine::Canvas* canvas = MakeCanvas("C");
  auto* button = MakeImage("Button", canvas->transform(), {0, 0}, {300, 120})->gameObject()->AddComponent<Engine::Button>();
  int after = 0;
  button->onClick.AddListener([] { throw std::runtime_error("boom"); });
  button->onClick.AddListener([&] { ++after; });
  Click(Screen({0, 0}));
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(logs->Contains("boom"));
}

}  // namespace
