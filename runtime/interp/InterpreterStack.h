#pragma once

#include <any>
#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

namespace QZ {

// A value of a bound native value type as the domain keeps it: its float
// fields in declaration order (x, y for a 2D vector; x, y, z, w for a quaternion).
struct ValueTypeRecord {
  std::array<float, 4> fields{};
  int count = 0;
  bool operator==(const ValueTypeRecord&) const = default;
};

// The operand stack that redirections read and write. Operands are pushed
// left to right, so a redirection pops its last operand first. Numbers,
// bools and value records are pushed as themselves.
class InterpreterStack {
 public:
  void Push(std::any value) { values_.push_back(std::move(value)); }
  // Takes the top value as a T; throws std::out_of_range on an empty stack
  // and std::bad_any_cast when the top is not a T (it is then left in place).
  template <class T>
  T Pop() {
    if (values_.empty()) throw std::out_of_range("interpreter stack is empty");
    T value = std::any_cast<T>(values_.back());
    values_.pop_back();
    return value;
  }
  size_t Size() const { return values_.size(); }
  bool Empty() const { return values_.empty(); }

 private:
  std::vector<std::any> values_;
};

}  // namespace QZ
