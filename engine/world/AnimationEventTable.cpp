/*
 * Keeps named handlers on a game object and calls those whose name matches an animation event.
 * Registration creates the table on demand, and the sender logs an error when nothing answered.
 */
#include "engine/world/AnimationEventTable.h"

#include "engine/core/Debug.h"
#include "engine/core/SafeInvoke.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void AnimationEventTable::Add(const Object& owner, std::string functionName, AnimationEventHandler handler) {
  // An empty handler would count as a receiver and hide the missing-receiver error.
  if (!handler) return;
  entries_.push_back({std::move(functionName), owner.LifeToken(), std::move(handler)});
}

bool AnimationEventTable::Dispatch(const AnimationEvent& event) {
  std::erase_if(entries_, [](const Entry& e) { return e.owner.expired(); });
  // A handler may register more handlers or destroy behaviours: call a snapshot.
  std::vector<Entry> matching;
  for (const Entry& e : entries_) {
    if (e.functionName == event.functionName) matching.push_back(e);
  }
  for (const Entry& e : matching) {
    // An earlier handler in this loop may have destroyed a later owner, whose copied handler could
    // then use a dead object.
    if (!e.owner.expired()) SafeInvoke([&] { e.handler(event); });
  }
  return !matching.empty();
}

void RegisterAnimationEvent(Component* self, std::string functionName, AnimationEventHandler handler) {
  if (!self || !self->gameObject()) return;
  self->gameObject()->GetOrAddComponent<AnimationEventTable>()->Add(*self, std::move(functionName),
                                                                    std::move(handler));
}

void AnimationEventSender::Send(GameObject& object, const AnimationEvent& event) {
  AnimationEventTable* table = object.GetComponent<AnimationEventTable>();
  if (table && table->Dispatch(event)) return;
  // Keyed by function name alone: a second object sent through the same sender stays quiet about a
  // name already reported.
  if (reported_.insert(event.functionName).second) {
    Debug::LogError("'" + object.name() + "' AnimationEvent '" + event.functionName + "' has no receiver");
  }
}

}  // namespace Engine
