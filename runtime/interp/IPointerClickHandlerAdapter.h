#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/events/EventHandlers.h"
#include "engine/events/PointerEventData.h"
#include "runtime/interp/CrossBindingAdaptor.h"

namespace QZ {

// Click handlers of the hot-update layer: "OnPointerClick" (1 parameter, the
// event data as Engine::PointerEventData*); nothing without it.
class IPointerClickHandlerAdapter : public CrossBindingAdaptor {
 public:
  class Adaptor : public Engine::IPointerClickHandler, public CrossBindingAdaptorType {
   public:
    void OnPointerClick(Engine::PointerEventData& eventData) override { onPointerClick_.Call(*this, {&eventData}); }

   private:
    ForwardedMethod onPointerClick_{"OnPointerClick", 1};
  };

  std::vector<std::type_index> BaseNativeTypes() const override { return {typeid(Engine::IPointerClickHandler)}; }
  std::type_index AdaptorType() const override { return typeid(Adaptor); }
  static std::shared_ptr<Adaptor> CreateNativeInstance(InterpreterDomain& domain, std::shared_ptr<InterpretedInstance> instance) {
    return MakeWrapper<Adaptor>(domain, std::move(instance));
  }
};

}  // namespace QZ
