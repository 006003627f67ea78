#pragma once

#include <any>
#include <string>

#include "framework/entity/EntityLogic.h"

namespace QZ {

class VQXEntityData;

// Entity logic of entities that a hot-update build would drive from an
// interpreted class; natively it places the entity from its record on every
// show, like Entity, and has no interpreted instance.
class VQXEntityLogic : public Framework::EntityLogic {
 public:
  ENGINE_CLONEABLE(VQXEntityLogic)
  VQXEntityLogic() = default;

  // Always empty: there is no interpreter natively.
  std::any GetHotfixInstance() const { return {}; }
  const std::string& HotfixEntityLogicName() const { return m_HotfixEntityLogicName; }

 protected:
  VQXEntityLogic(const VQXEntityLogic& other) : EntityLogic(other) {}

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;

  // The record of the current show (null after a show without one).
  VQXEntityData* m_Data = nullptr;
  std::string m_HotfixEntityLogicName;
};

}  // namespace QZ
