#include "runtime/interp/InterpreterDomain.h"

#include <utility>

#include "runtime/interp/CrossBindingAdaptor.h"
#include "runtime/interp/ValueTypeBinder.h"

namespace QZ {

InterpreterDomain::InterpreterDomain() = default;
InterpreterDomain::~InterpreterDomain() = default;

InterpretedType& InterpreterDomain::RegisterType(const std::string& fullName, InterpretedType::StateMaker makeState) {
  auto type = std::make_shared<InterpretedType>(fullName, std::move(makeState));
  InterpretedType& registered = *type;
  types_.insert_or_assign(fullName, std::move(type));
  return registered;
}

std::shared_ptr<const InterpretedType> InterpreterDomain::GetType(const std::string& fullName) const {
  const auto found = types_.find(fullName);
  return found == types_.end() ? nullptr : found->second;
}

std::shared_ptr<InterpretedInstance> InterpreterDomain::Instantiate(const std::string& fullName) const {
  auto type = GetType(fullName);
  return type == nullptr ? nullptr : std::make_shared<InterpretedInstance>(std::move(type));
}

std::any InterpreterDomain::Invoke(const InterpretedMethod& method, InterpretedInstance& instance, InterpretedArgs args) const {
  return method.Invoke(instance, args);
}

void InterpreterDomain::RegisterCrossBindingAdaptor(std::unique_ptr<CrossBindingAdaptor> adaptor) {
  for (const std::type_index& base : adaptor->BaseNativeTypes()) adaptorsByBase_.insert_or_assign(base, adaptor.get());
  adaptors_.push_back(std::move(adaptor));
}

const CrossBindingAdaptor* InterpreterDomain::GetCrossBindingAdaptor(std::type_index nativeBase) const {
  const auto found = adaptorsByBase_.find(nativeBase);
  return found == adaptorsByBase_.end() ? nullptr : found->second;
}

void InterpreterDomain::RegisterValueTypeBinder(std::type_index type, std::unique_ptr<ValueTypeBinderBase> binder) {
  binder->RegisterRedirections(*this);
  binders_.insert_or_assign(type, std::move(binder));
}

const ValueTypeBinderBase* InterpreterDomain::GetValueTypeBinder(std::type_index type) const {
  const auto found = binders_.find(type);
  return found == binders_.end() ? nullptr : found->second.get();
}

void InterpreterDomain::RegisterRedirection(const std::string& name, Redirection redirection) {
  redirections_.insert_or_assign(name, std::move(redirection));
}

bool InterpreterDomain::Redirect(const std::string& name, InterpreterStack& stack) const {
  const auto found = redirections_.find(name);
  if (found == redirections_.end()) return false;
  found->second(stack);
  return true;
}

}  // namespace QZ
