#include "runtime/interp/CrossBindingAdaptor.h"

#include <stdexcept>

namespace QZ {

std::string CrossBindingAdaptorType::ToString() const {
  if (instance_ == nullptr) return {};
  if (const auto text = instance_->Type().GetMethod("ToString", 0); text != nullptr && domain_ != nullptr) {
    return ResultOr<std::string>(domain_->Invoke(*text, *instance_), {});
  }
  return instance_->Type().FullName();
}

const InterpretedMethod* ForwardedMethod::Resolve(const CrossBindingAdaptorType& wrapper) const {
  InterpretedInstance* instance = wrapper.ILInstance();
  if (instance == nullptr) return nullptr;
  if (!lookedUp_ || (method_ == nullptr && !cacheMissing_)) {
    method_ = paramCount_ < 0 ? instance->Type().GetMethod(name_) : instance->Type().GetMethod(name_, paramCount_);
    lookedUp_ = true;
  }
  return method_.get();
}

std::any ForwardedMethod::Call(const CrossBindingAdaptorType& wrapper, InterpretedArgs args) const {
  const InterpretedMethod* method = Resolve(wrapper);
  if (method == nullptr) return {};
  return wrapper.Domain()->Invoke(*method, *wrapper.ILInstance(), std::move(args));
}

std::any ForwardedMethod::CallRequired(const CrossBindingAdaptorType& wrapper, InterpretedArgs args) const {
  if (Resolve(wrapper) == nullptr) {
    const InterpretedInstance* instance = wrapper.ILInstance();
    throw std::logic_error((instance ? instance->Type().FullName() : std::string("an unbound wrapper")) +
                           " has no method " + name_);
  }
  return Call(wrapper, std::move(args));
}

}  // namespace QZ
