/*
 * Routes input events to handlers on UI objects. Once per frame the driver asks the most recently
 * enabled system to run Process, which passes queued events one by one through HandleEvent to
 * Dispatch. Text and keys go to the selected object; pointer events are raycast and then go
 * through Press, Release, ExitAndEnter and Drag, which share one PointerState per pointer id.
 * Handlers may re-enter the system, so its pointer states must outlive the calls that use them.
 */
#include "engine/events/EventSystem.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/events/EventHandlers.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/input/InputEvents.h"
#include "engine/time/Loop.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Engine {

namespace {

// Enabled systems in the order they were enabled; the last one is current, and disabling it hands
// control back to the one before.
std::vector<EventSystem*>& Systems() {
  static std::vector<EventSystem*> systems;
  return systems;
}

// Runs the current event system at the start of each frame, after the input
// backends have filled the queue.
class EventSystemDriver final : public LoopSystem {
 public:
  EventSystemDriver() { Loop::Register(this, LoopOrder::Input + 10); }
  void RunPhase(LoopPhase phase) override {
    if (phase != LoopPhase::EarlyUpdate) return;
    if (EventSystem* system = EventSystem::current()) system->Process();
  }
};

// The static is built on the first call only, so enabling many systems still registers a single
// driver.
void EnsureDriver() { static EventSystemDriver driver; }

bool IsTouch(int pointerId) { return pointerId >= 0; }

// Any id other than the right and middle mouse buttons counts as the left button.
PointerButton ButtonOf(int pointerId) {
  switch (pointerId) {
    case InputEvent::kRightMouse: return PointerButton::Right;
    case InputEvent::kMiddleMouse: return PointerButton::Middle;
    default: return PointerButton::Left;
  }
}

// Climbs from a to the first transform that b lies under. Null when either object is null or they
// share no ancestor.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  if (a == nullptr || b == nullptr) return nullptr;
  for (Transform* t = a->transform(); t != nullptr; t = t->parent()) {
    if (b->transform()->IsChildOf(t)) return t->gameObject();
  }
  return nullptr;
}

}  // namespace

EventSystem::~EventSystem() { std::erase(Systems(), this); }

EventSystem* EventSystem::current() {
  auto& systems = Systems();
  return systems.empty() ? nullptr : systems.back();
}

void EventSystem::OnEnable() {
  EnsureDriver();
  // A handler may turn the system off and on again while a pointer state is in use.
  if (handling_ > 0) {
    // Clearing now would destroy the PointerState a running Dispatch still refers to, so
    // HandleEvent does it on the way out.
    forgetPointers_ = true;
  } else {
    pointers_.clear();
  }
  // Erasing first moves a system that is already listed to the back instead of listing it twice.
  std::erase(Systems(), this);
  Systems().push_back(this);
}

// The pointer states stay until the next enable: a handler may disable the
// system while one of them is in use.
void EventSystem::OnDisable() { std::erase(Systems(), this); }

void EventSystem::SetSelectedGameObject(GameObject* object) {
  BaseEventData data;
  SetSelectedGameObject(object, data);
}

void EventSystem::SetSelectedGameObject(GameObject* object, BaseEventData& eventData) {
  // A select or deselect handler that tries to change the selection itself ends up here: the
  // attempt is logged and the outer change carries on.
  if (selectionGuard_) {
    Debug::LogError("Attempting to select " + (object ? object->name() : std::string("nothing")) +
                    " while already selecting an object.");
    return;
  }
  if (object == selected_.get()) return;
  selectionGuard_ = true;
  GameObject* old = selected_.get();
  eventData.selectedObject = old;
  ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(eventData); });
  // Switched between the two calls: OnDeselect still sees the old object as selected, OnSelect
  // already sees the new one.
  selected_ = object;
  eventData.selectedObject = object;
  ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(eventData); });
  selectionGuard_ = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* data = pointerData(pointerId);
  return data != nullptr && data->pointerEnter != nullptr;
}

const PointerEventData* EventSystem::pointerData(int pointerId) const {
  const auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second.data;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
  return GraphicRaycaster::RaycastAll(screenPoint);
}

void EventSystem::Process() {
  Canvas::ForceUpdateCanvases();
  for (const InputEvent& event : InputEvents::TakeAll()) {
    // A handler may disable the system midway; the rest of this batch is then not handled.
    if (!isActiveAndEnabled()) return;
    HandleEvent(event);
  }
}

// Creates the state on a pointer's first event. References into a std::map stay valid while other
// pointers are added or erased, which Dispatch relies on while handlers run.
EventSystem::PointerState& EventSystem::Pointer(int pointerId) {
  PointerState& state = pointers_[pointerId];
  state.data.pointerId = pointerId;
  state.data.button = ButtonOf(pointerId);
  return state;
}

void EventSystem::HandleEvent(const InputEvent& event) {
  // Counts nested calls, since a handler may call HandleEvent again. Only the outermost call,
  // which brings the count back to 0, may drop the pointer states.
  ++handling_;
  Dispatch(event);
  if (--handling_ == 0 && forgetPointers_) {
    forgetPointers_ = false;
    pointers_.clear();
  }
}

void EventSystem::Dispatch(const InputEvent& event) {
  switch (event.type) {
    case InputEventType::TextInput:
      ExecuteEvents::Execute<ITextInputHandler>(selected_.get(),
                                                [&](ITextInputHandler& h) { h.OnTextInput(event.text); });
      return;
    case InputEventType::KeyDown:
      ExecuteEvents::Execute<ITextInputHandler>(selected_.get(), [&](ITextInputHandler& h) { h.OnKeyDown(event.key); });
      return;
    case InputEventType::PointerDown:
    case InputEventType::PointerUp:
    case InputEventType::PointerMove:
    case InputEventType::Scroll:
      break;
    default:
      return;
  }

  PointerState& state = Pointer(event.pointerId);
  PointerEventData& data = state.data;
  data.Reset();
  // Must be computed before the position is overwritten: going from (100, 50) to (104, 50) gives
  // (4, 0). A pointer's first event has no earlier position, so its delta is zero.
  data.delta = state.seen ? event.position - data.position : Vector2{};
  data.position = event.position;
  data.scrollDelta = event.type == InputEventType::Scroll ? event.delta : Vector2{};
  state.seen = true;
  const std::vector<RaycastResult> hits = RaycastAll(data.position);
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  GameObject* over = data.pointerCurrentRaycast.gameObject.get();

  switch (event.type) {
    case InputEventType::PointerDown:
      Press(state, over);
      ExitAndEnter(state, over);
      Drag(state);
      break;
    case InputEventType::PointerUp:
      Release(state, over);
      // A lifted finger hovers over nothing, so it exits everything and its state is dropped; a
      // mouse stays where it is. The erase comes last because state refers to the erased entry.
      if (IsTouch(event.pointerId)) {
        ExitAndEnter(state, nullptr);
        pointers_.erase(event.pointerId);
      } else {
        ExitAndEnter(state, over);
      }
      break;
    case InputEventType::PointerMove:
      ExitAndEnter(state, over);
      Drag(state);
      break;
    case InputEventType::Scroll:
      ExitAndEnter(state, over);
      ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(data); });
      break;
    default:
      break;
  }
}

void EventSystem::Press(PointerState& state, GameObject* over) {
  PointerEventData& data = state.data;
  data.eligibleForClick = true;
  data.delta = {};
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  // Runs before the down handlers, so one that selects its own object is not undone by this press.
  DeselectIfSelectionChanged(over, data);

  // The press belongs to the nearest object that handles pointer down or, failing that, the
  // nearest that handles clicks, so an object with only a click handler can still be clicked.
  GameObject* pressed =
      ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

  const float now = Time::unscaledTime();
  // The gap is measured from the previous press, not the first. With 0.3, presses on one object at
  // 1.0, 1.2 and 1.4 seconds count 1, 2, 3, and one at 1.8 starts again at 1.
  const bool repeat = pressed != nullptr && pressed == state.lastPress.get() && now - data.clickTime < multiClickTime;
  data.clickCount = repeat ? data.clickCount + 1 : 1;
  data.clickTime = now;
  data.pointerPress = pressed;
  data.rawPointerPress = over;
  state.lastPress = pressed;

  // The drag target is fixed at the press, so the drag keeps going to it after the pointer leaves
  // it.
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
  ExecuteEvents::Execute<IInitializePotentialDragHandler>(
      data.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Release(PointerState& state, GameObject* over) {
  PointerEventData& data = state.data;
  GameObject* pressed = data.pointerPress.get();
  ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  // A release sends a click or a drop, not both. An object that took both press and drag and is
  // released over itself gets the click.
  if (pressed != nullptr && pressed == clickHandler && data.eligibleForClick) {
    ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  } else if (data.pointerDrag != nullptr && data.dragging) {
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
  }
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  // End drag follows the drop, and the drag fields are cleared only afterwards, so both handlers
  // can still read them.
  if (data.pointerDrag != nullptr && data.dragging) {
    ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  }
  data.dragging = false;
  data.pointerDrag = nullptr;
}

void EventSystem::ExitAndEnter(PointerState& state, GameObject* over) {
  PointerEventData& data = state.data;
  auto exit = [&](GameObject* object) {
    ExecuteEvents::Execute<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  };
  // Without a new target, or when the old one is gone, there is no path between the two to walk,
  // so the recorded hover list tells which objects to exit.
  if (over == nullptr || data.pointerEnter == nullptr) {
    // Moved out first, so a handler that re-enters this method does not change the list being
    // walked.
    const std::vector<Ref<GameObject>> hovered = std::move(state.hovered);
    state.hovered.clear();
    for (const Ref<GameObject>& object : hovered) exit(object.get());
    if (over == nullptr) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter == over) return;
  // Ancestors shared by both objects stay hovered. Moving between two siblings in a panel exits
  // the first and enters the second, and the panel hears nothing. With no common root both walks
  // run to the top.
  GameObject* common = CommonRoot(data.pointerEnter.get(), over);
  if (GameObject* old = data.pointerEnter.get()) {
    for (Transform* t = old->transform(); t != nullptr; t = t->parent()) {
      if (common != nullptr && t == common->transform()) break;
      exit(t->gameObject());
      std::erase_if(state.hovered, [t](const Ref<GameObject>& o) { return o.get() == t->gameObject(); });
    }
  }
  // Set after the exits and before the enters, so enter handlers already see the new target.
  data.pointerEnter = over;
  for (Transform* t = over->transform(); t != nullptr && t->gameObject() != common; t = t->parent()) {
    GameObject* object = t->gameObject();
    ExecuteEvents::Execute<IPointerEnterHandler>(object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    state.hovered.emplace_back(object);
  }
}

void EventSystem::Drag(PointerState& state) {
  PointerEventData& data = state.data;
  if (data.pointerDrag == nullptr || !data.IsPointerMoving()) return;
  if (!data.dragging) {
    const float threshold = static_cast<float>(pixelDragThreshold);
    // Compares squares to avoid a root. With a threshold of 10, a press at (100, 100) moved to
    // (106, 108) gives 36 + 64 = 100, which just starts the drag; the same event then also sends
    // the first OnDrag.
    const bool far = (data.position - data.pressPosition).sqrMagnitude() >= threshold * threshold;
    if (!data.useDragThreshold || far) {
      ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.get(),
                                                [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
      data.dragging = true;
    }
  }
  if (!data.dragging) return;
  // When the drag belongs to another object than the press, such as a list behind a button, the
  // pressed object gets its pointer up now and loses its click.
  if (data.pointerPress != data.pointerDrag) {
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

// Only clears the selection; choosing a new object is left to the handlers. Pressing a child of
// the selected object keeps it selected if no nearer object handles selection.
void EventSystem::DeselectIfSelectionChanged(GameObject* over, BaseEventData& eventData) {
  GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
  if (selectable != selected_.get()) SetSelectedGameObject(nullptr, eventData);
}

}  // namespace Engine
