/*
 * Wraps one state machine, made by the FSM manager, as the layer's procedure flow. Initialize
 * comes before any start or query, since these go through Machine, which throws until then. Both
 * pointers are borrowed.
 */
#include "hotfix/procedure/ProcedureManager.h"

namespace QZ::Hotfix {

using Framework::FrameworkException;

void ProcedureManager::Initialize(FsmManager* fsmManager, std::vector<std::unique_ptr<ProcedureBase>> procedures) {
  if (!fsmManager) throw FrameworkException("FSM manager is invalid.");
  m_FsmManager = fsmManager;
  Fsm::StateList states;
  // Moves each procedure into the machine's list as a base state; the caller's pointers are given
  // up.
  for (auto& procedure : procedures) states.push_back(std::move(procedure));
  m_ProcedureFsm = m_FsmManager->CreateFsm(this, std::move(states));
}

Fsm& ProcedureManager::Machine() const {
  if (!m_ProcedureFsm) throw FrameworkException("You must initialize procedure first.");
  return *m_ProcedureFsm;
}

void ProcedureManager::StartProcedure(const std::type_info* procedureType) { Machine().Start(procedureType); }

ProcedureBase* ProcedureManager::CurrentProcedure() const {
  // Null when there is no current state.
  return dynamic_cast<ProcedureBase*>(Machine().CurrentState());
}

float ProcedureManager::CurrentProcedureTime() const { return Machine().CurrentStateTime(); }

void ProcedureManager::Shutdown() {
  // Destroys the machine before forgetting it; a repeated call does nothing.
  if (m_FsmManager && m_ProcedureFsm) m_FsmManager->DestroyFsm(m_ProcedureFsm);
  m_ProcedureFsm = nullptr;
  m_FsmManager = nullptr;
}

}  // namespace QZ::Hotfix
