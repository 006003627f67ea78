#include "runtime/entity/VQXEntityData.h"

namespace QZ {

VQXEntityData& VQXEntityData::Fill(int entityId, int typeId, std::string hotfixEntityName, std::any userData) {
  EntityData::Fill(entityId, typeId);
  m_HotfixEntityName = std::move(hotfixEntityName);
  m_UserData = std::move(userData);
  return *this;
}

void VQXEntityData::Clear() {
  EntityData::Clear();
  m_HotfixEntityName.clear();
  m_UserData.reset();
}

}  // namespace QZ
