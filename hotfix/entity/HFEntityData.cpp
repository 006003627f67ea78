#include "hotfix/entity/HFEntityData.h"

#include "runtime/config/GameEntryBase.h"
#include "runtime/entity/EntityExtensionBase.h"

namespace QZ::Hotfix {

CustomEntityData* CustomEntityData::Create() {
  auto* data = Framework::ReferencePool::Acquire<CustomEntityData>();
  data->Fill(EntityExtensionBase::GenerateSerialId(GameEntryBase::Entity()), kTypeId);
  return data;
}

}  // namespace QZ::Hotfix
