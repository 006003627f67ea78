#pragma once

#include "runtime/bind/BindValue.h"

namespace QZ {

// Binds UI elements to a BindValue: text labels and input fields show the
// value; other elements (sliders) are not bound.
class UIBindExtension {
 public:
  template <class Element, class T>
  static void BindValue(Element* element, QZ::BindValue<T>& value) {
    value.Bind(element);
  }
  template <class Element, class T>
  static void UnbindValue(Element* element, QZ::BindValue<T>& value) {
    value.Unbind(element);
  }
};

}  // namespace QZ
