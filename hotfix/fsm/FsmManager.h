#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "hotfix/fsm/Fsm.h"

namespace QZ::Hotfix {

// Keeps the layer's state machines under their names (the owner type given
// to a query is only checked to be present) and updates them in creation order.
class FsmManager {
 public:
  int Count() const { return static_cast<int>(m_FsmList.size()); }

  // Throws FrameworkException when a machine of that name exists.
  template <class TOwner>
  Fsm* CreateFsm(TOwner* owner, Fsm::StateList states) {
    return CreateFsm(std::string(), owner, std::move(states));
  }
  template <class TOwner>
  Fsm* CreateFsm(const std::string& name, TOwner* owner, Fsm::StateList states) {
    CheckFree(name);
    return Add(std::make_shared<Fsm>(name, owner, std::move(states)));
  }

  bool HasFsm(const std::string& name) const { return GetFsm(name) != nullptr; }
  bool HasFsm(const std::type_info* ownerType, const std::string& name) const { return GetFsm(ownerType, name) != nullptr; }
  Fsm* GetFsm(const std::string& name) const;
  Fsm* GetFsm(const std::type_info* ownerType, const std::string& name) const;
  std::vector<Fsm*> GetAllFsms() const;

  bool DestroyFsm(const std::string& name);
  bool DestroyFsm(const std::type_info* ownerType, const std::string& name);
  bool DestroyFsm(Fsm* fsm);

  void Update(float elapseSeconds, float realElapseSeconds);
  void Shutdown();

 private:
  void CheckFree(const std::string& name) const;
  Fsm* Add(std::shared_ptr<Fsm> fsm);

  std::vector<std::shared_ptr<Fsm>> m_FsmList;  // creation order; names are unique
  std::vector<std::shared_ptr<Fsm>> m_TempFsms;
};

}  // namespace QZ::Hotfix
