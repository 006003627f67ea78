#pragma once

#include <any>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "framework/base/FrameworkException.h"

namespace Framework {

// A value of any type stored under a name (state-machine data, data-node
// values). Reading it as another type than it holds is a FrameworkException.
class Variable {
 public:
  Variable() = default;
  template <class T>
  static Variable Of(T value) {
    Variable v;
    v.value_ = std::move(value);
    return v;
  }

  bool HasValue() const { return value_.has_value(); }
  const std::type_info& Type() const { return value_.type(); }
  template <class T>
  bool Is() const {
    return value_.type() == typeid(T);
  }
  template <class T>
  const T& As(const std::string& name) const {
    if (const T* value = std::any_cast<T>(&value_)) return *value;
    throw FrameworkException("Data '" + name + "' holds " + value_.type().name() + ", not " + typeid(T).name() + ".");
  }

 private:
  std::any value_;
};

}  // namespace Framework
