#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "runtime/interp/InterpretedType.h"
#include "runtime/interp/InterpreterStack.h"

namespace QZ {

class CrossBindingAdaptor;
class ValueTypeBinderBase;

// The stand-in of the hot-update interpreter's domain. No code is loaded or
// run from outside: the hot-update layer's classes are native code that
// registers itself here by full name, and the domain only calls what was
// registered.
//
//   auto& row = domain.RegisterType("QZ.Hotfix.TaskRow", [] { return std::any(TaskRowState{}); });
//   row.AddMethod("get_Id", 0, [](InterpretedInstance& self, InterpretedArgs&) { return std::any(self.StateAs<TaskRowState>().id); });
//   auto instance = domain.Instantiate("QZ.Hotfix.TaskRow");
//   std::shared_ptr<DataRowAdapter::Adaptor> native = DataRowAdapter::CreateNativeInstance(domain, instance);
//
// Adaptors (to let such a class stand where a native base class or interface
// is expected) and value binders (native value types on the domain's stack)
// are registered at set-up; the binders register their redirections, named
// "<Type>.<operation>", which Redirect runs on a stack.
class InterpreterDomain {
 public:
  using Redirection = std::function<void(InterpreterStack&)>;

  InterpreterDomain();
  ~InterpreterDomain();
  InterpreterDomain(const InterpreterDomain&) = delete;
  InterpreterDomain& operator=(const InterpreterDomain&) = delete;

  // --- classes ---
  // Registers (or replaces) the class of that full name and returns it to add methods to.
  InterpretedType& RegisterType(const std::string& fullName, InterpretedType::StateMaker makeState = {});
  std::shared_ptr<const InterpretedType> GetType(const std::string& fullName) const;
  // A new object of the class; nullptr for a name nobody registered.
  std::shared_ptr<InterpretedInstance> Instantiate(const std::string& fullName) const;
  // Calls `method` on `instance` with the boxed arguments.
  std::any Invoke(const InterpretedMethod& method, InterpretedInstance& instance, InterpretedArgs args = {}) const;

  // --- adaptors ---
  // Each native base type of the adaptor maps to it; a later adaptor for the same type wins.
  void RegisterCrossBindingAdaptor(std::unique_ptr<CrossBindingAdaptor> adaptor);
  const CrossBindingAdaptor* GetCrossBindingAdaptor(std::type_index nativeBase) const;

  // --- value binders and redirections ---
  void RegisterValueTypeBinder(std::type_index type, std::unique_ptr<ValueTypeBinderBase> binder);
  const ValueTypeBinderBase* GetValueTypeBinder(std::type_index type) const;
  void RegisterRedirection(const std::string& name, Redirection redirection);
  // Runs the redirection of that name on the stack; false (the stack untouched) when there is none.
  bool Redirect(const std::string& name, InterpreterStack& stack) const;

 private:
  std::map<std::string, std::shared_ptr<InterpretedType>> types_;
  std::vector<std::unique_ptr<CrossBindingAdaptor>> adaptors_;
  std::map<std::type_index, const CrossBindingAdaptor*> adaptorsByBase_;
  std::map<std::type_index, std::unique_ptr<ValueTypeBinderBase>> binders_;
  std::map<std::string, Redirection> redirections_;
};

}  // namespace QZ
