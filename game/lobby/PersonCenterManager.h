#pragma once

#include <vector>

#include "game/startup/RunScopedInstance.h"
#include "game/startup/tables/QZHeadInfo.h"

namespace QZ::Main {

// The profile screens' data: the built-in head pictures.
class PersonCenterManager : public RunScopedInstance<PersonCenterManager> {
 public:
  std::vector<const QZHeadInfo*> QZHeadInfos;

 protected:
  PersonCenterManager() = default;
  void InitData() override;
};

}  // namespace QZ::Main
