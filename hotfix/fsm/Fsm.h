#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/base/FrameworkException.h"
#include "framework/base/Variable.h"
#include "hotfix/base/HFTypeName.h"
#include "hotfix/fsm/FsmBase.h"
#include "hotfix/fsm/FsmState.h"

namespace QZ::Hotfix {

// The layer's state machine: one state per type, kept under the type's full
// name. Unlike the main layer's machine, a change happens at once. Misuse
// throws Framework::FrameworkException with the texts below.
class Fsm final : public FsmBase {
 public:
  using StateList = std::vector<std::unique_ptr<FsmState>>;

  template <class TOwner>
  Fsm(std::string name, TOwner* owner, StateList states) : Fsm(std::move(name), owner, typeid(TOwner), std::move(states)) {}
  Fsm(std::string name, void* owner, const std::type_info& ownerType, StateList states);
  ~Fsm() override;

  // --- what the machine is ---
  const std::type_info& OwnerType() const override { return *m_OwnerType; }
  void* Owner() const { return m_Owner; }
  int FsmStateCount() const override { return static_cast<int>(m_States.size()); }
  bool IsRunning() const override { return m_CurrentState != nullptr; }
  bool IsDestroyed() const override { return m_IsDestroyed; }
  FsmState* CurrentState() const { return m_CurrentState; }
  std::string CurrentStateName() const override;
  float CurrentStateTime() const override { return m_CurrentStateTime; }

  // --- states ---
  template <class T>
  void Start() {
    Start(CheckedType<T>());
  }
  void Start(const std::type_info* stateType);
  template <class T>
  bool HasState() const {
    return HasState(CheckedType<T>());
  }
  bool HasState(const std::type_info* stateType) const { return GetState(stateType) != nullptr; }
  template <class T>
  T* GetState() const {
    return dynamic_cast<T*>(GetState(CheckedType<T>()));
  }
  FsmState* GetState(const std::type_info* stateType) const;
  std::vector<FsmState*> GetAllStates() const;
  void GetAllStates(std::vector<FsmState*>* results) const;
  // Leaves the current state and enters the given one at once.
  void ChangeState(const std::type_info* stateType);

  // --- events ---
  void FireEvent(const void* sender, int eventId, const std::any& userData = {});

  // --- data ---
  bool HasData(const std::string& name) const;
  template <class T>
  T GetData(const std::string& name) const {
    return GetData(name).As<T>(name);
  }
  Framework::Variable GetData(const std::string& name) const;
  template <class T>
  void SetData(const std::string& name, T value) {
    SetData(name, Framework::Variable::Of<T>(std::move(value)));
  }
  void SetData(const std::string& name, Framework::Variable value);
  bool RemoveData(const std::string& name);

  // --- ticking and end ---
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;
  // As Shutdown, and forgets the name and owner (the data stays).
  void Clear();

  // The type to look up, or a null type when T is not a state: the lookup
  // then fails with the state-type error instead of not compiling, as the
  // lookups by runtime type do.
  template <class T>
  static const std::type_info* CheckedType() {
    if constexpr (std::is_base_of_v<FsmState, T>) {
      return &typeid(T);
    } else {
      throw Framework::FrameworkException("State type '" + HFTypeName(typeid(T)) + "' is invalid.");
    }
  }

 private:
  void LeaveCurrent(bool isShutdown);
  void DestroyStates();

  void* m_Owner;
  const std::type_info* m_OwnerType;
  std::vector<std::pair<std::string, std::unique_ptr<FsmState>>> m_States;  // in the given order
  std::optional<std::map<std::string, Framework::Variable>> m_Datas;
  FsmState* m_CurrentState = nullptr;
  float m_CurrentStateTime = 0.0f;
  bool m_IsDestroyed = false;
};

template <class T>
void FsmState::ChangeState(Fsm* fsm) {
  if (!fsm) throw Framework::FrameworkException("FSM is invalid.");
  fsm->ChangeState(Fsm::CheckedType<T>());
}

}  // namespace QZ::Hotfix
