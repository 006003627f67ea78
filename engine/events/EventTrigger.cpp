/*
 * Turns the handler calls an object receives into callbacks stored as data. Each handler method
 * passes its own event kind to Execute, which invokes the entries in triggers that carry this
 * kind, in list order. Several entries may share a kind, and a kind without entries does nothing.
 */
#include "engine/events/EventTrigger.h"

#include "engine/events/PointerEventData.h"

namespace Engine {

// The copy gets new entries with the same kinds but no listeners, so adding a callback to the
// clone leaves the original alone.
EventTrigger::EventTrigger(const EventTrigger& other) : Behaviour(other) {
  for (const auto& entry : other.triggers) {
    auto copy = std::make_shared<Entry>();
    copy->eventID = entry->eventID;
    triggers.push_back(std::move(copy));
  }
}

// The entry lives on the heap, so the returned reference survives growth of the list, for as long
// as the entry itself is kept.
EventTrigger::Entry& EventTrigger::AddEntry(EventTriggerType type) {
  auto entry = std::make_shared<Entry>();
  entry->eventID = type;
  triggers.push_back(entry);
  return *entry;
}

void EventTrigger::Execute(EventTriggerType type, BaseEventData& data) {
  // Copying the shared pointers keeps each entry alive while its callbacks run, even if one of
  // them edits triggers. An entry added meanwhile waits for the next event.
  const std::vector<std::shared_ptr<Entry>> entries = triggers;
  for (const auto& entry : entries) {
    if (entry && entry->eventID == type) entry->callback.Invoke(data);
  }
}

void EventTrigger::OnPointerEnter(PointerEventData& data) { Execute(EventTriggerType::PointerEnter, data); }
void EventTrigger::OnPointerExit(PointerEventData& data) { Execute(EventTriggerType::PointerExit, data); }
void EventTrigger::OnPointerDown(PointerEventData& data) { Execute(EventTriggerType::PointerDown, data); }
void EventTrigger::OnPointerUp(PointerEventData& data) { Execute(EventTriggerType::PointerUp, data); }
void EventTrigger::OnPointerClick(PointerEventData& data) { Execute(EventTriggerType::PointerClick, data); }
void EventTrigger::OnInitializePotentialDrag(PointerEventData& data) {
  Execute(EventTriggerType::InitializePotentialDrag, data);
}
void EventTrigger::OnBeginDrag(PointerEventData& data) { Execute(EventTriggerType::BeginDrag, data); }
void EventTrigger::OnDrag(PointerEventData& data) { Execute(EventTriggerType::Drag, data); }
void EventTrigger::OnEndDrag(PointerEventData& data) { Execute(EventTriggerType::EndDrag, data); }
void EventTrigger::OnDrop(PointerEventData& data) { Execute(EventTriggerType::Drop, data); }
void EventTrigger::OnScroll(PointerEventData& data) { Execute(EventTriggerType::Scroll, data); }
void EventTrigger::OnSelect(BaseEventData& data) { Execute(EventTriggerType::Select, data); }
void EventTrigger::OnDeselect(BaseEventData& data) { Execute(EventTriggerType::Deselect, data); }

}  // namespace Engine
