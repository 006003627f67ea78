#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "runtime/interp/InterpreterDomain.h"
#include "runtime/interp/QuaternionBinder.h"
#include "runtime/interp/Vector2Binder.h"
#include "runtime/interp/Vector3Binder.h"

namespace QZ::NativeRedirection {

// Operands and results on the domain's stack: bound value types as their
// records, numbers and bools as themselves.
template <class T>
T Pop(InterpreterStack& stack) {
  if constexpr (std::is_same_v<T, Engine::Vector2>) {
    return Vector2Binder{}.Pop(stack);
  } else if constexpr (std::is_same_v<T, Engine::Vector3>) {
    return Vector3Binder{}.Pop(stack);
  } else if constexpr (std::is_same_v<T, Engine::Quaternion>) {
    return QuaternionBinder{}.Pop(stack);
  } else {
    return stack.Pop<T>();
  }
}

template <class T>
void Push(InterpreterStack& stack, const T& value) {
  if constexpr (std::is_same_v<T, Engine::Vector2>) {
    Vector2Binder{}.Push(stack, value);
  } else if constexpr (std::is_same_v<T, Engine::Vector3>) {
    Vector3Binder{}.Push(stack, value);
  } else if constexpr (std::is_same_v<T, Engine::Quaternion>) {
    QuaternionBinder{}.Push(stack, value);
  } else {
    stack.Push(value);
  }
}

// Pops the operands last first into their places.
template <size_t Done = 0, class Tuple>
void PopOperands(InterpreterStack& stack, Tuple& operands) {
  constexpr size_t count = std::tuple_size_v<Tuple>;
  if constexpr (Done < count) {
    constexpr size_t at = count - 1 - Done;
    std::get<at>(operands) = Pop<std::tuple_element_t<at, Tuple>>(stack);
    PopOperands<Done + 1>(stack, operands);
  }
}

// A redirection that pops the operands of `op`, runs it and pushes its result.
template <class R, class... Args>
InterpreterDomain::Redirection Of(R (*op)(Args...)) {
  return [op](InterpreterStack& stack) {
    std::tuple<std::remove_cvref_t<Args>...> operands;
    PopOperands(stack, operands);
    Push(stack, std::apply(op, operands));
  };
}

}  // namespace QZ::NativeRedirection
