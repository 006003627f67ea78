#pragma once

#include "runtime/ui/UIGridList.h"

namespace QZ {

// A grid list that scrolls right; see UIGridList. Columns step by the item
// width and rows by the item height, as in UIVertical.
class UIHorizontal : public UIGridList {
 public:
  UIHorizontal() : UIGridList(false) {}
  ENGINE_CLONEABLE(UIHorizontal)

  int columnSum() const { return lineSum; }

 protected:
  UIHorizontal(const UIHorizontal&) = default;
};

}  // namespace QZ
