#pragma once

#include "runtime/ui/UIGridList.h"

namespace QZ {

// A grid list that scrolls down; see UIGridList.
class UIVertical : public UIGridList {
 public:
  UIVertical() : UIGridList(true) {}
  ENGINE_CLONEABLE(UIVertical)

  int rowSum() const { return lineSum; }

 protected:
  UIVertical(const UIVertical&) = default;
};

}  // namespace QZ
