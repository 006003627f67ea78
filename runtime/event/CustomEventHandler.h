#pragma once

#include <functional>

#include "engine/events/EventHandlers.h"
#include "engine/events/PointerEventData.h"
#include "engine/scene/Behaviour.h"

namespace QZ {

// Turns seven pointer events of the event system into optional callbacks;
// an event whose callback is not set is ignored.
class CustomEventHandler : public Engine::Behaviour,
                           public Engine::IPointerClickHandler,
                           public Engine::IPointerEnterHandler,
                           public Engine::IPointerExitHandler,
                           public Engine::IPointerDownHandler,
                           public Engine::IDragHandler,
                           public Engine::IPointerUpHandler,
                           public Engine::IEndDragHandler {
 public:
  ENGINE_CLONEABLE(CustomEventHandler)
  CustomEventHandler() = default;

  using Action = std::function<void(Engine::PointerEventData&)>;
  Action ActionDrag;
  Action ActionEndDrag;
  Action ActionPointerClick;
  Action ActionPointerDown;
  Action ActionPointerUp;
  Action ActionPointerEnter;
  Action ActionPointerExit;

  void OnPointerClick(Engine::PointerEventData& eventData) override { Invoke(ActionPointerClick, eventData); }
  void OnPointerEnter(Engine::PointerEventData& eventData) override { Invoke(ActionPointerEnter, eventData); }
  void OnPointerExit(Engine::PointerEventData& eventData) override { Invoke(ActionPointerExit, eventData); }
  void OnPointerDown(Engine::PointerEventData& eventData) override { Invoke(ActionPointerDown, eventData); }
  void OnDrag(Engine::PointerEventData& eventData) override { Invoke(ActionDrag, eventData); }
  void OnPointerUp(Engine::PointerEventData& eventData) override { Invoke(ActionPointerUp, eventData); }
  void OnEndDrag(Engine::PointerEventData& eventData) override { Invoke(ActionEndDrag, eventData); }

 protected:
  CustomEventHandler(const CustomEventHandler&) = default;

 private:
  static void Invoke(const Action& action, Engine::PointerEventData& eventData) {
    if (action) action(eventData);
  }
};

}  // namespace QZ
