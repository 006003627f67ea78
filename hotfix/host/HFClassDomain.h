#pragma once

#include <any>
#include <memory>
#include <string>

#include "runtime/interp/InterpreterDomain.h"

namespace QZ::Hotfix {

// The layer's classes in the interpreter stand-in, by full name
// ("QZ.Hotfix.ConfirmForm"). The main layer's hosts name a class and get a
// new object of it from here; a name the layer does not have gives none.
// Every object is held as a shared pointer to its base kind (form, entity
// logic or script).
class HFClassDomain {
 public:
  static constexpr const char* Namespace = "QZ.Hotfix";

  // Filled with the layer's classes on first use.
  static InterpreterDomain& Domain();
  static std::string FullName(const std::string& className) { return std::string(Namespace) + "." + className; }

  // A new object of the class, or none for an unknown name or a class of another kind.
  template <class Base>
  static std::shared_ptr<Base> Create(const std::string& fullName) {
    const std::shared_ptr<InterpretedInstance> instance = Domain().Instantiate(fullName);
    const auto* object = instance ? std::any_cast<std::shared_ptr<Base>>(&instance->State()) : nullptr;
    return object ? *object : nullptr;
  }
  template <class Base>
  static bool Has(const std::string& fullName) {
    return Create<Base>(fullName) != nullptr;
  }
};

}  // namespace QZ::Hotfix
