#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "hotfix/fsm/FsmManager.h"
#include "hotfix/procedure/ProcedureBase.h"

namespace QZ::Hotfix {

// Runs the layer's procedures as one unnamed state machine owned by this manager.
class ProcedureManager {
 public:
  // Throws FrameworkException without a manager; creates the machine, which
  // initialises every procedure in list order.
  void Initialize(FsmManager* fsmManager, std::vector<std::unique_ptr<ProcedureBase>> procedures);

  template <class T>
  void StartProcedure() {
    StartProcedure(Fsm::CheckedType<T>());
  }
  void StartProcedure(const std::type_info* procedureType);
  template <class T>
  bool HasProcedure() const {
    return Machine().HasState(Fsm::CheckedType<T>());
  }
  template <class T>
  T* GetProcedure() const {
    return dynamic_cast<T*>(Machine().GetState(Fsm::CheckedType<T>()));
  }
  ProcedureBase* CurrentProcedure() const;
  float CurrentProcedureTime() const;
  Fsm* ProcedureFsm() const { return m_ProcedureFsm; }

  // Destroys the procedure machine (the current procedure leaves with the
  // shutdown flag, every procedure is destroyed).
  void Shutdown();

 private:
  Fsm& Machine() const;

  FsmManager* m_FsmManager = nullptr;
  Fsm* m_ProcedureFsm = nullptr;
};

}  // namespace QZ::Hotfix
