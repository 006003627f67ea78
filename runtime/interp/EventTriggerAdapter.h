#pragma once

#include <array>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/events/EventTrigger.h"
#include "engine/events/PointerEventData.h"
#include "engine/scene/GameObject.h"
#include "runtime/interp/CrossBindingAdaptor.h"

namespace QZ {

// Event triggers of the hot-update layer: each of the 17 trigger handlers
// goes to the interpreted method of the same name with 1 parameter, the
// event data as Engine::BaseEventData* (a PointerEventData for pointer
// events); nothing without it. The interpreted class replaces the trigger's
// entries: they are not called. The engine raises no cancel, move, submit or
// update-selected events yet; those four handlers are there for callers.
class EventTriggerAdapter : public CrossBindingAdaptor {
 public:
  class Adaptor : public Engine::EventTrigger, public CrossBindingAdaptorType {
   public:
    Adaptor() = default;

    void OnBeginDrag(Engine::PointerEventData& data) override { Forward(Engine::EventTriggerType::BeginDrag, data); }
    void OnCancel(Engine::BaseEventData& data) { Forward(Engine::EventTriggerType::Cancel, data); }
    void OnDeselect(Engine::BaseEventData& data) override { Forward(Engine::EventTriggerType::Deselect, data); }
    void OnDrag(Engine::PointerEventData& data) override { Forward(Engine::EventTriggerType::Drag, data); }
    void OnDrop(Engine::PointerEventData& data) override { Forward(Engine::EventTriggerType::Drop, data); }
    void OnEndDrag(Engine::PointerEventData& data) override { Forward(Engine::EventTriggerType::EndDrag, data); }
    void OnInitializePotentialDrag(Engine::PointerEventData& data) override {
      Forward(Engine::EventTriggerType::InitializePotentialDrag, data);
    }
    void OnMove(Engine::BaseEventData& data) { Forward(Engine::EventTriggerType::Move, data); }
    void OnPointerClick(Engine::PointerEventData& data) override {
      Forward(Engine::EventTriggerType::PointerClick, data);
    }
    void OnPointerDown(Engine::PointerEventData& data) override { Forward(Engine::EventTriggerType::PointerDown, data); }
    void OnPointerEnter(Engine::PointerEventData& data) override {
      Forward(Engine::EventTriggerType::PointerEnter, data);
    }
    void OnPointerExit(Engine::PointerEventData& data) override { Forward(Engine::EventTriggerType::PointerExit, data); }
    void OnPointerUp(Engine::PointerEventData& data) override { Forward(Engine::EventTriggerType::PointerUp, data); }
    void OnScroll(Engine::PointerEventData& data) override { Forward(Engine::EventTriggerType::Scroll, data); }
    void OnSelect(Engine::BaseEventData& data) override { Forward(Engine::EventTriggerType::Select, data); }
    void OnSubmit(Engine::BaseEventData& data) { Forward(Engine::EventTriggerType::Submit, data); }
    void OnUpdateSelected(Engine::BaseEventData& data) { Forward(Engine::EventTriggerType::UpdateSelected, data); }

   private:
    void Forward(Engine::EventTriggerType type, Engine::BaseEventData& data);

    static constexpr size_t kHandlerCount = 17;
    std::array<ForwardedMethod, kHandlerCount> handlers_ = MakeHandlers();
    static std::array<ForwardedMethod, kHandlerCount> MakeHandlers();
  };

  std::vector<std::type_index> BaseNativeTypes() const override { return {typeid(Engine::EventTrigger)}; }
  std::type_index AdaptorType() const override { return typeid(Adaptor); }
  // Adds the wrapper to `host` and then gives it `instance`.
  static Adaptor* CreateNativeInstance(InterpreterDomain& domain, std::shared_ptr<InterpretedInstance> instance,
                                    Engine::GameObject& host) {
    return AddWrapper<Adaptor>(host, domain, std::move(instance));
  }
};

}  // namespace QZ
