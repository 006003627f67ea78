#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "framework/base/FrameworkComponent.h"
#include "framework/procedure/ProcedureBase.h"

namespace Framework {

// Runs the game's procedures as one state machine: Initialize with the
// procedures and the entrance procedure, Start to enter it; the machine is
// updated with the component.
class ProcedureComponent : public FrameworkComponent {
 public:
  static constexpr int kPriority = -10;
  ProcedureComponent() : FrameworkComponent(kPriority) {}
  ~ProcedureComponent() override;

  // Throws FrameworkException when already initialised, for invalid
  // procedures, or when TEntrance is not among them.
  template <class TEntrance>
  void Initialize(std::vector<std::unique_ptr<ProcedureBase>> procedures) {
    Initialize(std::move(procedures), typeid(TEntrance), [](ProcedureOwner& fsm) { fsm.Start<TEntrance>(); });
  }
  // Enters the entrance procedure. Throws FrameworkException before Initialize or when started.
  void Start();

  bool IsInitialized() const { return fsm_ != nullptr; }
  ProcedureOwner* Fsm() const { return fsm_.get(); }
  ProcedureBase* CurrentProcedure() const;
  float CurrentProcedureTime() const;

  template <class T>
  bool HasProcedure() const {
    return fsm_ && fsm_->HasState<T>();
  }
  template <class T>
  T* GetProcedure() const {
    return fsm_ ? fsm_->GetState<T>() : nullptr;
  }

  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

 private:
  void Initialize(std::vector<std::unique_ptr<ProcedureBase>> procedures, const std::type_info& entrance,
                  std::function<void(ProcedureOwner&)> start);

  std::unique_ptr<ProcedureOwner> fsm_;
  std::function<void(ProcedureOwner&)> start_;
};

}  // namespace Framework
