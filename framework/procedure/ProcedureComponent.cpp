/*
 * Owns the procedure state machine and passes the component's calls on to it. Initialize checks
 * the list, builds the machine and stores a callable that knows the entrance type; Start runs that
 * callable on the machine. Before Initialize and after Shutdown there is no machine, so the
 * queries answer null or zero and Update does nothing.
 */
#include "framework/procedure/ProcedureComponent.h"

#include <algorithm>
#include <string>

#include "framework/base/FrameworkException.h"

namespace Framework {

ProcedureComponent::~ProcedureComponent() = default;

void ProcedureComponent::Initialize(std::vector<std::unique_ptr<ProcedureBase>> procedures,
                                    const std::type_info& entrance, std::function<void(ProcedureOwner&)> start) {
  if (fsm_) throw FrameworkException("Procedures are already initialized.");
  // The match is on the exact dynamic type, so an object of a class derived from the entrance type
  // does not count. Null entries are skipped here before typeid would dereference them.
  const bool hasEntrance = std::any_of(procedures.begin(), procedures.end(),
                                       [&](const auto& p) { return p && typeid(*p) == entrance; });
  if (!hasEntrance) throw FrameworkException(std::string("Entrance procedure '") + entrance.name() + "' is invalid.");
  std::vector<std::unique_ptr<FsmState<ProcedureComponent>>> states;
  for (auto& procedure : procedures) states.push_back(std::move(procedure));
  fsm_ = std::make_unique<ProcedureOwner>("Procedure", this, std::move(states));
  start_ = std::move(start);
}

void ProcedureComponent::Start() {
  if (!fsm_) throw FrameworkException("Procedures are not initialized.");
  start_(*fsm_);
}

ProcedureBase* ProcedureComponent::CurrentProcedure() const {
  // The downcast holds because Initialize fills the machine only from ProcedureBase objects.
  return fsm_ ? static_cast<ProcedureBase*>(fsm_->CurrentState()) : nullptr;
}

float ProcedureComponent::CurrentProcedureTime() const { return fsm_ ? fsm_->CurrentStateTime() : 0.0f; }

void ProcedureComponent::Update(float elapseSeconds, float realElapseSeconds) {
  if (fsm_) fsm_->Update(elapseSeconds, realElapseSeconds);
}

void ProcedureComponent::Shutdown() {
  fsm_.reset();
  start_ = nullptr;
}

}  // namespace Framework
