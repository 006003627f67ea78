#pragma once

#include <any>
#include <functional>

#include "game/startup/ui/UIFormId.h"

namespace QZ::Main {

// One queued open request.
struct UiFormListData {
  int listId = 0;
  UIFormId uiFormId = UIFormId::Undefined;
  std::any userData;
  std::function<void()> onNotOpened;  // may be empty: the request was dropped
};

}  // namespace QZ::Main
