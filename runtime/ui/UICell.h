#pragma once

#include "engine/scene/Behaviour.h"

namespace QZ {

// A marker component an owner of a ScrollList may register per cell object
// (ScrollList::AddCell) to get it back with every render of that cell.
class UICell : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(UICell)
  UICell() = default;

 protected:
  UICell(const UICell&) = default;
};

}  // namespace QZ
