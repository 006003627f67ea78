#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AnimationClip.h"
#include "engine/scene/Component.h"

namespace Engine {

using AnimationEventHandler = std::function<void(const AnimationEvent&)>;

// The methods that animation events may call on an object, by name: each
// behaviour of the object registers its own (RegisterAnimationEvent). A
// handler lives as long as the behaviour that registered it. Copies start
// empty: the copied behaviours register again.
class AnimationEventTable final : public Component {
 public:
  ENGINE_CLONEABLE(AnimationEventTable)
  AnimationEventTable() = default;

  void Add(const Object& owner, std::string functionName, AnimationEventHandler handler);
  // Calls every live handler of the event's function name, in registration
  // order; false when there is none.
  bool Dispatch(const AnimationEvent& event);

 private:
  AnimationEventTable(const AnimationEventTable& other) : Component(other) {}

  struct Entry {
    std::string functionName;
    std::weak_ptr<const void> owner;
    AnimationEventHandler handler;
  };
  std::vector<Entry> entries_;
};

// Lets animations on `self`'s object call `functionName`, e.g.
//   RegisterAnimationEvent(this, "OnChessFinsih", [this](const AnimationEvent&) { ... });
void RegisterAnimationEvent(Component* self, std::string functionName, AnimationEventHandler handler);

// Sends animation events to the receivers on one object; an event without a
// receiver is logged as an error once per function name.
class AnimationEventSender {
 public:
  void Send(GameObject& object, const AnimationEvent& event);

 private:
  std::set<std::string> reported_;
};

}  // namespace Engine
