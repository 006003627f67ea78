#pragma once

#include "runtime/interp/InterpreterStack.h"

namespace QZ {

class InterpreterDomain;

// Tells the domain how to keep a native value type on its own stack, as a
// record of float fields, and which of the type's operations it may run
// natively on such records (its redirections).
class ValueTypeBinderBase {
 public:
  virtual ~ValueTypeBinderBase() = default;
  // Registers the type's redirections with the domain.
  virtual void RegisterRedirections(InterpreterDomain& domain) const = 0;
};

template <class T>
class ValueTypeBinder : public ValueTypeBinderBase {
 public:
  virtual void ToRecord(const T& value, ValueTypeRecord& record) const = 0;
  virtual T FromRecord(const ValueTypeRecord& record) const = 0;

  void Push(InterpreterStack& stack, const T& value) const {
    ValueTypeRecord record;
    ToRecord(value, record);
    stack.Push(record);
  }
  T Pop(InterpreterStack& stack) const { return FromRecord(stack.Pop<ValueTypeRecord>()); }
};

}  // namespace QZ
