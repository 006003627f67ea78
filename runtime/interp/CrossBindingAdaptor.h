#pragma once

#include <any>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "runtime/interp/InterpreterDomain.h"
#include "runtime/interp/InterpretedType.h"

namespace QZ {

// Lets classes of the hot-update layer derive from a native class or
// implement native interfaces: the adaptor names the native base types, the
// type of its wrapper, and makes the wrapper for an interpreted object (each
// concrete adaptor has a static CreateNativeInstance typed to its wrapper;
// adaptors of components add the wrapper to a host object).
class CrossBindingAdaptor {
 public:
  virtual ~CrossBindingAdaptor() = default;
  // The native base class and interfaces interpreted classes may take through this adaptor.
  virtual std::vector<std::type_index> BaseNativeTypes() const = 0;
  virtual std::type_index AdaptorType() const = 0;
};

// The base of every wrapper: the interpreted object it stands for and its domain.
class CrossBindingAdaptorType {
 public:
  virtual ~CrossBindingAdaptorType() = default;

  InterpretedInstance* ILInstance() const { return instance_.get(); }
  InterpreterDomain* Domain() const { return domain_; }
  void SetILInstance(InterpreterDomain& domain, std::shared_ptr<InterpretedInstance> instance) {
    domain_ = &domain;
    instance_ = std::move(instance);
  }

  // The interpreted object's own text when its class has "ToString", else its class's full name.
  std::string ToString() const;

 private:
  InterpreterDomain* domain_ = nullptr;
  std::shared_ptr<InterpretedInstance> instance_;
};

// One forwarded member of a wrapper: the interpreted method of a name and
// parameter count (any count when negative), looked up on the first call and
// cached. With cacheMissing the look-up is made once even when it finds
// nothing; without, a missing method is looked for again on the next call.
class ForwardedMethod {
 public:
  ForwardedMethod(std::string name, int paramCount, bool cacheMissing = true)
      : name_(std::move(name)), paramCount_(paramCount), cacheMissing_(cacheMissing) {}

  // The method; nullptr when the class lacks it or the wrapper has no object.
  // The cache is not part of the wrapper's value, so const members may call these.
  const InterpretedMethod* Resolve(const CrossBindingAdaptorType& wrapper) const;
  // Calls the method; an empty result when the class lacks it.
  std::any Call(const CrossBindingAdaptorType& wrapper, InterpretedArgs args = {}) const;
  // Calls the method; throws std::logic_error when the class lacks it.
  std::any CallRequired(const CrossBindingAdaptorType& wrapper, InterpretedArgs args = {}) const;

 private:
  std::string name_;
  int paramCount_;
  bool cacheMissing_;
  mutable bool lookedUp_ = false;
  mutable std::shared_ptr<const InterpretedMethod> method_;
};

// A new wrapper of the given type for `instance`.
template <class Wrapper>
std::shared_ptr<Wrapper> MakeWrapper(InterpreterDomain& domain, std::shared_ptr<InterpretedInstance> instance) {
  auto wrapper = std::make_shared<Wrapper>();
  wrapper->SetILInstance(domain, std::move(instance));
  return wrapper;
}

// A new wrapper component of the given type on `host` (a GameObject), given
// `instance` once added: its Awake has run by then without the object.
template <class Wrapper, class Host>
Wrapper* AddWrapper(Host& host, InterpreterDomain& domain, std::shared_ptr<InterpretedInstance> instance) {
  auto* wrapper = host.template AddComponent<Wrapper>();
  wrapper->SetILInstance(domain, std::move(instance));
  return wrapper;
}

// The boxed result as a T, or `fallback` when the call gave none.
template <class T>
T ResultOr(const std::any& result, T fallback) {
  return result.has_value() ? std::any_cast<T>(result) : fallback;
}

}  // namespace QZ
