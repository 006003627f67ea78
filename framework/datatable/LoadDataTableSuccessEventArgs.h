#pragma once

#include <any>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace Framework {

// A data table read its asset; every row is in the table.
class LoadDataTableSuccessEventArgs : public GameEvent<LoadDataTableSuccessEventArgs> {
 public:
  std::string DataTableAssetName;
  std::string DataTableFullName;
  std::any UserData;

  void Clear() override {
    DataTableAssetName.clear();
    DataTableFullName.clear();
    UserData.reset();
  }
};

}  // namespace Framework
