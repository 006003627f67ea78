#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "runtime/interp/CrossBindingAdaptor.h"
#include "runtime/interp/HostInterfaces.h"

namespace QZ {

// Equality of objects of the hot-update layer: "Equals" (1 parameter, the
// other object as std::shared_ptr<InterpretedInstance>) or else the explicit
// "IEquatable.Equals"; false for every comparison without either.
class IEquatableAdapter : public CrossBindingAdaptor {
 public:
  class Adaptor : public IEquatableOfInstances, public CrossBindingAdaptorType {
   public:
    bool Equals(const std::shared_ptr<InterpretedInstance>& other) override {
      if (equals_.Resolve(*this) != nullptr) return ResultOr<bool>(equals_.Call(*this, {other}), false);
      return ResultOr<bool>(explicitEquals_.Call(*this, {other}), false);
    }

   private:
    ForwardedMethod equals_{"Equals", 1};
    ForwardedMethod explicitEquals_{"IEquatable.Equals", 1};
  };

  std::vector<std::type_index> BaseNativeTypes() const override { return {typeid(IEquatableOfInstances)}; }
  std::type_index AdaptorType() const override { return typeid(Adaptor); }
  static std::shared_ptr<Adaptor> CreateNativeInstance(InterpreterDomain& domain, std::shared_ptr<InterpretedInstance> instance) {
    return MakeWrapper<Adaptor>(domain, std::move(instance));
  }
};

}  // namespace QZ
