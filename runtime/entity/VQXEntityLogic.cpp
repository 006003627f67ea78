#include "runtime/entity/VQXEntityLogic.h"

#include "runtime/entity/EntityPlacement.h"
#include "runtime/entity/VQXEntityData.h"

namespace QZ {

void VQXEntityLogic::OnInit(const std::any& userData) {
  EntityLogic::OnInit(userData);
  m_Data = dynamic_cast<VQXEntityData*>(EntityData::FromUserData(userData));
  if (m_Data) m_HotfixEntityLogicName = m_Data->HotfixEntityName();
}

void VQXEntityLogic::OnShow(const std::any& userData) {
  EntityLogic::OnShow(userData);
  m_Data = dynamic_cast<VQXEntityData*>(PlaceEntityFromRecord(*this, userData));
}

}  // namespace QZ
