/*
 * Owns the machines in a list and finds them by name with a linear search. Creation checks the
 * name, builds the machine and then appends it; destruction takes it out of the list before
 * shutting it down. Update walks a snapshot, so state hooks may create or destroy machines while
 * it runs.
 */
#include "hotfix/fsm/FsmManager.h"

#include <algorithm>

namespace QZ::Hotfix {

using Framework::FrameworkException;

namespace {
void CheckOwnerType(const std::type_info* ownerType) {
  if (!ownerType) throw FrameworkException("Owner type is invalid.");
}
}  // namespace

// Names are unique across all owner types. The check comes before the machine is built, so a
// duplicate throws without any state's OnInit having run.
void FsmManager::CheckFree(const std::string& name) const {
  if (HasFsm(name)) throw FrameworkException("Already exist FSM '" + name + "'.");
}

Fsm* FsmManager::Add(std::shared_ptr<Fsm> fsm) {
  m_FsmList.push_back(std::move(fsm));
  // The pointer does not own the machine. It stays valid while the list grows, since the list
  // moves shared pointers and not the machines.
  return m_FsmList.back().get();
}

Fsm* FsmManager::GetFsm(const std::string& name) const {
  for (const auto& fsm : m_FsmList) {
    if (fsm->Name() == name) return fsm.get();
  }
  return nullptr;
}

Fsm* FsmManager::GetFsm(const std::type_info* ownerType, const std::string& name) const {
  CheckOwnerType(ownerType);
  return GetFsm(name);
}

std::vector<Fsm*> FsmManager::GetAllFsms() const {
  std::vector<Fsm*> all;
  for (const auto& fsm : m_FsmList) all.push_back(fsm.get());
  return all;
}

bool FsmManager::DestroyFsm(const std::string& name) {
  const auto found = std::find_if(m_FsmList.begin(), m_FsmList.end(), [&](const auto& fsm) { return fsm->Name() == name; });
  if (found == m_FsmList.end()) return false;
  const std::shared_ptr<Fsm> fsm = *found;  // alive while its hooks run
  // Taken out before Shutdown, so the name is already free when the hooks run and a lookup from
  // them no longer finds this machine.
  m_FsmList.erase(found);
  fsm->Shutdown();
  return true;
}

bool FsmManager::DestroyFsm(const std::type_info* ownerType, const std::string& name) {
  CheckOwnerType(ownerType);
  return DestroyFsm(name);
}

bool FsmManager::DestroyFsm(Fsm* fsm) {
  if (!fsm) throw FrameworkException("FSM is invalid.");
  // Goes by the machine's name, so the result is false when no listed machine bears it.
  return DestroyFsm(fsm->Name());
}

void FsmManager::Update(float elapseSeconds, float realElapseSeconds) {
  m_TempFsms = m_FsmList;
  for (const auto& fsm : m_TempFsms) {
    // A machine destroyed earlier in this pass is still held by the snapshot and is skipped here;
    // one created during the pass gets its first update in the next.
    if (!fsm->IsDestroyed()) fsm->Update(elapseSeconds, realElapseSeconds);
  }
  m_TempFsms.clear();
}

void FsmManager::Shutdown() {
  // The list is emptied before the hooks run, so they find none of these machines by name.
  const auto fsms = std::move(m_FsmList);
  m_FsmList.clear();
  for (const auto& fsm : fsms) fsm->Shutdown();
  m_TempFsms.clear();
}

}  // namespace QZ::Hotfix
