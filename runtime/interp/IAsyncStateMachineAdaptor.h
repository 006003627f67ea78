#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "runtime/interp/CrossBindingAdaptor.h"
#include "runtime/interp/HostInterfaces.h"

namespace QZ {

// Step-wise asynchronous methods of the hot-update layer: "MoveNext" (no
// parameter) and "SetStateMachine" (found by name; the machine is passed as
// IAsyncStateMachine*) are both required.
class IAsyncStateMachineAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public IAsyncStateMachine, public CrossBindingAdaptorType {
   public:
    void MoveNext() override { moveNext_.CallRequired(*this); }
    void SetStateMachine(IAsyncStateMachine* stateMachine) override {
      setStateMachine_.CallRequired(*this, {stateMachine});
    }

   private:
    ForwardedMethod moveNext_{"MoveNext", 0, false};
    ForwardedMethod setStateMachine_{"SetStateMachine", -1, false};
  };

  std::vector<std::type_index> BaseNativeTypes() const override { return {typeid(IAsyncStateMachine)}; }
  std::type_index AdaptorType() const override { return typeid(Adaptor); }
  static std::shared_ptr<Adaptor> CreateNativeInstance(InterpreterDomain& domain, std::shared_ptr<InterpretedInstance> instance) {
    return MakeWrapper<Adaptor>(domain, std::move(instance));
  }
};

}  // namespace QZ
