#pragma once

#include <memory>
#include <vector>

#include "engine/events/Event.h"
#include "engine/events/EventHandlers.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

enum class EventTriggerType {
  PointerEnter = 0,
  PointerExit = 1,
  PointerDown = 2,
  PointerUp = 3,
  PointerClick = 4,
  Drag = 5,
  Drop = 6,
  Scroll = 7,
  UpdateSelected = 8,
  Select = 9,
  Deselect = 10,
  Move = 11,
  InitializePotentialDrag = 12,
  BeginDrag = 13,
  EndDrag = 14,
  Submit = 15,
  Cancel = 16,
};

// Calls the callbacks of its entries for the events it receives. Pointer
// events hand the callback the PointerEventData (cast it from BaseEventData).
// An object with an event trigger takes every kind of event, so events stop
// bubbling here.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler {
 public:
  ENGINE_CLONEABLE(EventTrigger)
  EventTrigger() = default;

  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    Event<BaseEventData&> callback;
  };

  // Entries stay where they are while their callbacks run.
  std::vector<std::shared_ptr<Entry>> triggers;
  // Appends an entry for `type` and returns it, to add listeners to.
  Entry& AddEntry(EventTriggerType type);

  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerClick(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnDrop(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;
  void OnSelect(BaseEventData& data) override;
  void OnDeselect(BaseEventData& data) override;

 protected:
  // A copy has the same entries with no listeners.
  EventTrigger(const EventTrigger& other);

 private:
  void Execute(EventTriggerType type, BaseEventData& data);
};

}  // namespace Engine
