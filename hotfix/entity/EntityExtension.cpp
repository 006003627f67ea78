#include "hotfix/entity/EntityExtension.h"

#include "framework/entity/EntityComponent.h"
#include "framework/entity/EntityLogicType.h"
#include "framework/pool/ReferencePool.h"
#include "hotfix/datarow/HFRows.h"
#include "hotfix/entity/HFEntityData.h"
#include "hotfix/entry/HFGameEntry.h"
#include "hotfix/host/HFEntityLogicHost.h"
#include "runtime/entity/VQXEntityData.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/AssetUtility.h"

namespace QZ::Hotfix {

int EntityExtension::ShowHotfixEntity(Framework::EntityComponent& entityComponent, const std::string& entityName,
                                      HFEntityData* data, const std::string& entityGroup, int priority) {
  if (!data) return ShowHotfixEntity(entityComponent, static_cast<VQXEntityData*>(nullptr), entityGroup, priority);
  auto* host = Framework::ReferencePool::Acquire<VQXEntityData>();
  host->Fill(data->Id, data->TypeId, entityName, data);
  host->SetPosition(data->Position);
  host->SetRotation(data->Rotation);
  const int id = ShowHotfixEntity(entityComponent, host, entityGroup, priority);
  if (id == 0) Framework::ReferencePool::Release(host);  // not shown: the record made here goes back
  return id;
}

int EntityExtension::ShowHotfixEntity(Framework::EntityComponent& entityComponent, VQXEntityData* data,
                                      const std::string& entityGroup, int priority) {
  if (!data) {
    QZDebug::LogWarning("Data is invalid.");
    return 0;
  }
  const auto* table = HFGameEntry::DataTable().GetDataTable<HFEntityInfo>();
  const HFEntityInfo* row = table ? table->GetDataRow(data->TypeId()) : nullptr;
  if (!row) {
    QZDebug::LogWarning("Can not load entity id '" + std::to_string(data->TypeId()) + "' from data table.");
    return 0;
  }
  const int id = data->Id();
  entityComponent.ShowEntity(id, Framework::EntityLogicType::Of<HFEntityLogicHost>(),
                             AssetUtility::GetEntityAsset(row->AssetName, false), entityGroup, priority,
                             static_cast<EntityData*>(data));
  return id;
}

int EntityExtension::Show(Framework::EntityComponent& entityComponent, HFEntityData* customData) {
  return ShowHotfixEntity(entityComponent, "CustomEntity", customData, "Game", 50);
}

}  // namespace QZ::Hotfix
