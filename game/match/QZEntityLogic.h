#pragma once

#include <any>

#include "framework/entity/EntityLogic.h"

namespace QZ::Main {

// An entity logic that only places its entity: the record's position
// becomes its world position (its rotation stays).
class QZEntityLogic : public Framework::EntityLogic {
 public:
  ENGINE_CLONEABLE(QZEntityLogic)
  QZEntityLogic() = default;

 protected:
  QZEntityLogic(const QZEntityLogic& other) : EntityLogic(other) {}
  void OnShow(const std::any& userData) override;
};

}  // namespace QZ::Main
