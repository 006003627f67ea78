#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/base/FrameworkComponent.h"
#include "framework/base/FrameworkException.h"
#include "framework/fsm/Fsm.h"

namespace Framework {

// Keeps named state machines and updates them every frame.
class FsmComponent : public FrameworkComponent {
 public:
  static constexpr int kPriority = 60;
  FsmComponent() : FrameworkComponent(kPriority) {}

  // Throws FrameworkException when a machine of that name exists.
  template <class TOwner>
  Fsm<TOwner>* CreateFsm(const std::string& name, TOwner* owner,
                         std::vector<std::unique_ptr<FsmState<TOwner>>> states) {
    if (HasFsm(name)) throw FrameworkException("FSM '" + name + "' is already exist.");
    auto fsm = std::make_unique<Fsm<TOwner>>(name, owner, std::move(states));
    Fsm<TOwner>* raw = fsm.get();
    fsms_.push_back(std::move(fsm));
    return raw;
  }

  bool HasFsm(const std::string& name) const { return Find(name) != nullptr; }
  FsmBase* GetFsm(const std::string& name) const { return Find(name); }
  int Count() const { return static_cast<int>(fsms_.size()); }
  // Shuts the machine down and destroys it, at once or, during the update, after it.
  bool DestroyFsm(const std::string& name);

  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

 private:
  FsmBase* Find(const std::string& name) const;

  std::vector<std::unique_ptr<FsmBase>> fsms_;
  std::vector<std::unique_ptr<FsmBase>> destroyed_;
  bool updating_ = false;
};

}  // namespace Framework
