#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "runtime/interp/CrossBindingAdaptor.h"
#include "runtime/interp/HostInterfaces.h"

namespace QZ {

// Sequences of the hot-update layer. The enumerator over its objects comes
// from "GetEnumerator" (no parameter) or else from the explicit
// "IEnumerableOfInstances.GetEnumerator", and must be a
// std::shared_ptr<IEnumeratorOfInstances>; the plain enumerator comes from
// "GetEnumerator" as a std::shared_ptr<IEnumerator>. Without the method the
// sequence gives no enumerator.
class IEnumerableAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public IEnumerableOfInstances, public CrossBindingAdaptorType {
   public:
    std::shared_ptr<IEnumeratorOfInstances> GetInstanceEnumerator() override {
      using Result = std::shared_ptr<IEnumeratorOfInstances>;
      if (getEnumerator_.Resolve(*this) != nullptr) return ResultOr<Result>(getEnumerator_.Call(*this), nullptr);
      return ResultOr<Result>(explicitGetEnumerator_.Call(*this), nullptr);
    }
    std::shared_ptr<IEnumerator> GetEnumerator() override {
      return ResultOr<std::shared_ptr<IEnumerator>>(plainGetEnumerator_.Call(*this), nullptr);
    }

   private:
    ForwardedMethod getEnumerator_{"GetEnumerator", 0};
    ForwardedMethod explicitGetEnumerator_{"IEnumerableOfInstances.GetEnumerator", 0};
    ForwardedMethod plainGetEnumerator_{"GetEnumerator", 0};
  };

  std::vector<std::type_index> BaseNativeTypes() const override {
    return {typeid(IEnumerableOfInstances), typeid(IEnumerable)};
  }
  std::type_index AdaptorType() const override { return typeid(Adaptor); }
  static std::shared_ptr<Adaptor> CreateNativeInstance(InterpreterDomain& domain, std::shared_ptr<InterpretedInstance> instance) {
    return MakeWrapper<Adaptor>(domain, std::move(instance));
  }
};

}  // namespace QZ
