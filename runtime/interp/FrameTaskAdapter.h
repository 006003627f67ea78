#pragma once

#include <any>
#include <memory>
#include <typeindex>
#include <vector>

#include "runtime/interp/CrossBindingAdaptor.h"
#include "runtime/interp/HostInterfaces.h"

namespace QZ {

// Frame-by-frame tasks of the hot-update layer, in the shape of an
// enumerator that can be disposed: "MoveNext" (a bool; false without it),
// "Reset" (nothing without it), the current value "get_Current" or else the
// explicit "IEnumerator.get_Current" (none without either), and "Dispose"
// (found by name, required).
class FrameTaskAdapter : public CrossBindingAdaptor {
 public:
  class Adaptor : public IEnumerator, public IDisposable, public CrossBindingAdaptorType {
   public:
    bool MoveNext() override { return ResultOr<bool>(moveNext_.Call(*this), false); }
    void Reset() override { reset_.Call(*this); }
    std::any Current() const override {
      if (current_.Resolve(*this) != nullptr) return current_.Call(*this);
      return explicitCurrent_.Call(*this);
    }
    void Dispose() override { dispose_.CallRequired(*this); }

   private:
    ForwardedMethod moveNext_{"MoveNext", 0};
    ForwardedMethod reset_{"Reset", 0};
    ForwardedMethod current_{"get_Current", 0};
    ForwardedMethod explicitCurrent_{"IEnumerator.get_Current", 0};
    ForwardedMethod dispose_{"Dispose", -1, false};
  };

  std::vector<std::type_index> BaseNativeTypes() const override {
    return {typeid(IEnumerator), typeid(IDisposable)};
  }
  std::type_index AdaptorType() const override { return typeid(Adaptor); }
  static std::shared_ptr<Adaptor> CreateNativeInstance(InterpreterDomain& domain, std::shared_ptr<InterpretedInstance> instance) {
    return MakeWrapper<Adaptor>(domain, std::move(instance));
  }
};

}  // namespace QZ
