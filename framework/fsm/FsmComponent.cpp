/*
 * Finds, updates and destroys named machines. One destroyed during Update moves to destroyed_ and
 * leaves a null slot in fsms_, which the loops skip until the update ends and sweeps it.
 */
#include "framework/fsm/FsmComponent.h"

#include <algorithm>

namespace Framework {

FsmBase* FsmComponent::Find(const std::string& name) const {
  for (const auto& fsm : fsms_) {
    if (fsm && fsm->Name() == name) return fsm.get();
  }
  return nullptr;
}

bool FsmComponent::DestroyFsm(const std::string& name) {
  const auto found =
      std::find_if(fsms_.begin(), fsms_.end(), [&](const auto& fsm) { return fsm && fsm->Name() == name; });
  if (found == fsms_.end()) return false;
  (*found)->Shutdown();
  // During the update the machine may be the one running: keep it alive until the update ends.
  if (updating_) {
    destroyed_.push_back(std::move(*found));
  } else {
    fsms_.erase(found);
  }
  return true;
}

void FsmComponent::Update(float elapseSeconds, float realElapseSeconds) {
  updating_ = true;
  // Indexed because a hook may create a machine and reallocate the vector; size() is read again
  // each turn, so the new machine is updated in this pass.
  for (size_t i = 0; i < fsms_.size(); ++i) {
    if (fsms_[i]) fsms_[i]->Update(elapseSeconds, realElapseSeconds);
  }
  updating_ = false;
  std::erase(fsms_, nullptr);
  destroyed_.clear();
}

void FsmComponent::Shutdown() {
  for (auto& fsm : fsms_) {
    if (fsm) fsm->Shutdown();
  }
  fsms_.clear();
}

}  // namespace Framework
