/*
 * Turns a table row id into a call that shows an entity: the row supplies asset and group, a fresh
 * serial id tells this entity from others of the same row.
 */
#include "game/match/EntityExtension.h"

#include <string>

#include "engine/core/Debug.h"
#include "framework/base/FrameworkException.h"
#include "framework/base/Log.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/entity/EntityComponent.h"
#include "game/startup/tables/QZEntityInfo.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/entity/EntityExtensionBase.h"
#include "runtime/util/AssetUtility.h"
#include "runtime/util/QZString.h"

namespace QZ::Main {

void EntityExtension::ShowEntity(Framework::EntityComponent& entityComponent,
                                 const Framework::EntityLogicType& logicType, int infoId, EntityData& data) {
  // A missing table component, a missing table and a missing row all end in the same warning, and
  // the entity component is not called.
  const Framework::DataTableComponent* tables = GameEntryBase::DataTable();
  const auto* rows = tables != nullptr ? tables->GetDataTable<QZEntityInfo>() : nullptr;
  const QZEntityInfo* row = rows != nullptr ? rows->GetDataRow(infoId) : nullptr;
  if (row == nullptr) {
    Engine::Debug::LogWarning(QZString::Format("找不到实体Id:{0}的具体信息", infoId));
    return;
  }
  // A framework exception is logged and goes no further, so callers get no sign of failure and
  // carry on.
  try {
    entityComponent.ShowEntity(EntityExtensionBase::GenerateSerialId(&entityComponent), logicType,
                               AssetUtility::GetEntityAsset(row->AssetName, false), row->GroupName, &data);
  } catch (const Framework::FrameworkException& e) {
    Framework::Log::Error("Can not show entity '" + row->AssetName + "': " + e.what());
  }
}

}  // namespace QZ::Main
