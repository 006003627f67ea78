#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/SafeInvoke.h"
#include "framework/base/FrameworkException.h"
#include "framework/base/Variable.h"
#include "framework/fsm/FsmBase.h"
#include "framework/fsm/FsmState.h"

namespace Framework {

// A finite-state machine over the states given at creation, one per type.
// Start enters a state at once; ChangeState only asks: the change (leave the
// current state, enter the new one) happens at the beginning of the next
// Update, which then updates the new state. The hooks are game code: what
// they throw is reported on the engine log and the machine goes on.
template <class TOwner>
class Fsm final : public FsmBase {
 public:
  using State = FsmState<TOwner>;

  // Throws FrameworkException for a null owner, no states, a null state or
  // two states of one type. Every state's OnInit runs here, in order.
  Fsm(std::string name, TOwner* owner, std::vector<std::unique_ptr<State>> states)
      : FsmBase(std::move(name)), owner_(owner), states_(std::move(states)) {
    if (!owner_) throw FrameworkException("FSM owner is invalid.");
    if (states_.empty()) throw FrameworkException("FSM states are invalid.");
    for (size_t i = 0; i < states_.size(); ++i) {
      if (!states_[i]) throw FrameworkException("FSM states are invalid.");
      for (size_t j = 0; j < i; ++j) {
        if (typeid(*states_[j]) == typeid(*states_[i])) {
          throw FrameworkException(std::string("FSM state '") + typeid(*states_[i]).name() + "' is already exist.");
        }
      }
    }
    for (auto& state : states_) Engine::SafeInvoke([&] { state->OnInit(*this); });
  }
  ~Fsm() override { Shutdown(); }

  TOwner* Owner() const { return owner_; }
  int StateCount() const { return static_cast<int>(states_.size()); }
  bool IsRunning() const override { return current_ != nullptr; }
  bool IsDestroyed() const { return destroyed_; }
  State* CurrentState() const { return current_; }
  float CurrentStateTime() const override { return currentStateTime_; }

  template <class T>
  bool HasState() const {
    return Find(typeid(T)) != nullptr;
  }
  template <class T>
  T* GetState() const {
    return static_cast<T*>(Find(typeid(T)));
  }

  // Throws FrameworkException when already running or T is not a state.
  template <class T>
  void Start() {
    if (IsRunning()) throw FrameworkException("FSM '" + Name() + "' is running, can not start again.");
    State* state = Require(typeid(T));
    current_ = state;
    currentStateTime_ = 0.0f;
    Engine::SafeInvoke([&] { state->OnEnter(*this); });
  }

  // Asks for a change at the next Update; a later request replaces an
  // earlier one. Throws FrameworkException when not running or T is not a state.
  template <class T>
  void ChangeState() {
    if (!IsRunning()) throw FrameworkException("FSM '" + Name() + "' is not running.");
    pending_ = Require(typeid(T));
  }
  bool HasPendingChange() const { return pending_ != nullptr; }

  // Typed machine data. GetData of a missing name is none; of another type
  // than stored, a FrameworkException.
  bool HasData(const std::string& name) const { return data_.count(name) > 0; }
  template <class T>
  std::optional<T> GetData(const std::string& name) const {
    const auto found = data_.find(name);
    if (found == data_.end()) return std::nullopt;
    return found->second.template As<T>(name);
  }
  template <class T>
  void SetData(const std::string& name, T value) {
    data_[name] = Variable::Of<T>(std::move(value));
  }
  bool RemoveData(const std::string& name) { return data_.erase(name) > 0; }

  void Update(float elapseSeconds, float realElapseSeconds) override {
    if (!current_) return;
    if (State* next = pending_) {
      pending_ = nullptr;
      Engine::SafeInvoke([&] { current_->OnLeave(*this, false); });
      if (destroyed_) return;  // a hook shut the machine down
      current_ = next;
      currentStateTime_ = 0.0f;
      Engine::SafeInvoke([&] { current_->OnEnter(*this); });
      if (destroyed_) return;
    }
    currentStateTime_ += elapseSeconds;
    Engine::SafeInvoke([&] { current_->OnUpdate(*this, elapseSeconds, realElapseSeconds); });
  }

  void Shutdown() override {
    if (destroyed_) return;
    destroyed_ = true;
    pending_ = nullptr;
    if (State* leaving = current_) {
      current_ = nullptr;
      Engine::SafeInvoke([&] { leaving->OnLeave(*this, true); });
    }
    for (auto& state : states_) Engine::SafeInvoke([&] { state->OnDestroy(*this); });
    data_.clear();
  }

 private:
  State* Find(const std::type_info& type) const {
    for (const auto& state : states_) {
      if (typeid(*state) == type) return state.get();
    }
    return nullptr;
  }
  State* Require(const std::type_info& type) const {
    State* state = Find(type);
    if (!state) throw FrameworkException("FSM '" + Name() + "' has no state '" + type.name() + "'.");
    return state;
  }

  TOwner* owner_;
  std::vector<std::unique_ptr<State>> states_;
  State* current_ = nullptr;
  State* pending_ = nullptr;
  float currentStateTime_ = 0.0f;
  bool destroyed_ = false;
  std::unordered_map<std::string, Variable> data_;
};

}  // namespace Framework
