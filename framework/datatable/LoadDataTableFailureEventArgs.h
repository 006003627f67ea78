#pragma once

#include <any>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace Framework {

// A data table could not read its asset (missing asset or a bad row); no
// row of that read was added.
class LoadDataTableFailureEventArgs : public GameEvent<LoadDataTableFailureEventArgs> {
 public:
  std::string DataTableAssetName;
  std::string DataTableFullName;
  std::string ErrorMessage;
  std::any UserData;

  void Clear() override {
    DataTableAssetName.clear();
    DataTableFullName.clear();
    ErrorMessage.clear();
    UserData.reset();
  }
};

}  // namespace Framework
