/*
 * Reuses the object's EventTrigger, or adds one, when the node awakes, and gives it a click entry
 * that fires the TouchOtherGuideTarget UI event with this node as sender.
 */
#include "game/lobby/ui/GuideTouchNode.h"

#include "engine/events/EventTrigger.h"
#include "engine/scene/GameObject.h"
#include "game/startup/UIChange.h"

namespace QZ::Main {

void GuideTouchNode::Awake() {
  Engine::EventTrigger* trigger = gameObject()->GetComponent<Engine::EventTrigger>();
  if (trigger == nullptr) trigger = gameObject()->AddComponent<Engine::EventTrigger>();
  trigger->AddEntry(Engine::EventTriggerType::PointerClick).callback.AddListener([this](Engine::BaseEventData&) {
    UIChange::Fire(this, UIChangeEventType::TouchOtherGuideTarget);
  }, this);
}

}  // namespace QZ::Main
