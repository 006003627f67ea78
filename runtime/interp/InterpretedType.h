#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace QZ {

class InterpretedInstance;

// Arguments of an interpreted call, boxed one by one; the result is boxed too
// (an empty std::any for none).
using InterpretedArgs = std::vector<std::any>;
using InterpretedMethodBody = std::function<std::any(InterpretedInstance& self, InterpretedArgs& args)>;

// One method of an interpreted class: a name, a parameter count and a body.
class InterpretedMethod {
 public:
  InterpretedMethod(std::string name, int paramCount, InterpretedMethodBody body)
      : name_(std::move(name)), paramCount_(paramCount), body_(std::move(body)) {}

  const std::string& Name() const { return name_; }
  int ParameterCount() const { return paramCount_; }
  std::any Invoke(InterpretedInstance& self, InterpretedArgs& args) const { return body_(self, args); }

 private:
  std::string name_;
  int paramCount_;
  InterpretedMethodBody body_;
};

// A class of the hot-update layer, known to the domain by its full name
// ("QZ.Hotfix.TaskRow"). It lists its methods by name and parameter count:
// a property is its getter method "get_<Name>" with no parameter, and a
// method that implements an interface member explicitly carries the
// interface's name before its own ("IEquatable.Equals"). The class's data
// lives in the instance's state, made by the state maker.
class InterpretedType {
 public:
  using StateMaker = std::function<std::any()>;

  explicit InterpretedType(std::string fullName, StateMaker makeState = {})
      : fullName_(std::move(fullName)), makeState_(std::move(makeState)) {}

  const std::string& FullName() const { return fullName_; }

  // Adds (or replaces) the method of that name and parameter count.
  InterpretedType& AddMethod(const std::string& name, int paramCount, InterpretedMethodBody body) {
    methods_.insert_or_assign({name, paramCount}, std::make_shared<InterpretedMethod>(name, paramCount, std::move(body)));
    return *this;
  }
  // The method of that name and parameter count; nullptr when the class has none.
  std::shared_ptr<const InterpretedMethod> GetMethod(const std::string& name, int paramCount) const {
    const auto found = methods_.find({name, paramCount});
    return found == methods_.end() ? nullptr : found->second;
  }
  // The first method of that name, whatever its parameters; nullptr when none.
  std::shared_ptr<const InterpretedMethod> GetMethod(const std::string& name) const {
    const auto found = methods_.lower_bound({name, -1});
    return found == methods_.end() || found->first.first != name ? nullptr : found->second;
  }

  std::any MakeState() const { return makeState_ ? makeState_() : std::any{}; }

 private:
  std::string fullName_;
  StateMaker makeState_;
  std::map<std::pair<std::string, int>, std::shared_ptr<const InterpretedMethod>> methods_;
};

// An object of an interpreted class: its class and its data.
class InterpretedInstance {
 public:
  explicit InterpretedInstance(std::shared_ptr<const InterpretedType> type) : type_(std::move(type)), state_(type_->MakeState()) {}

  const InterpretedType& Type() const { return *type_; }
  std::any& State() { return state_; }
  // The state as a T; throws std::bad_any_cast when it holds something else.
  template <class T>
  T& StateAs() {
    return std::any_cast<T&>(state_);
  }

 private:
  std::shared_ptr<const InterpretedType> type_;
  std::any state_;
};

}  // namespace QZ
