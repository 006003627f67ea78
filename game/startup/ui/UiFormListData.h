#pragma once

#include <any>

#include "game/startup/ui/UIFormId.h"

namespace QZ::Main {

// One queued open request.
struct UiFormListData {
  int listId = 0;
  UIFormId uiFormId = UIFormId::Undefined;
  std::any userData;
};

}  // namespace QZ::Main
