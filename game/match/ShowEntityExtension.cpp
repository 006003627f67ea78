/*
 * Turns each request for a board or a piece into one call on the entity component, with the
 * matching logic type and asset. The public methods choose those two values and pass through Show,
 * which returns nothing, or AwaitShow, which returns a promise. Both write a new id into the
 * caller's record first, so showing a record again changes its id.
 */
#include "game/match/ShowEntityExtension.h"

#include "framework/base/FrameworkException.h"
#include "framework/base/Log.h"
#include "framework/entity/EntityComponent.h"
#include "game/match/ChessData.h"
#include "game/match/ChessLogic.h"
#include "game/match/MapData.h"
#include "game/match/MapLogic.h"
#include "runtime/await/AwaitableExtension.h"
#include "runtime/entity/EntityExtensionBase.h"
#include "runtime/util/AssetUtility.h"

namespace QZ::Main {

namespace {

// The record travels as a pointer, so it must outlive the entity's use of it.
void Show(Framework::EntityComponent& entities, const Framework::EntityLogicType& logic, const std::string& asset,
          EntityData& data) {
  // Must come first, because data.Id() is read for the call below.
  data.SetEntityId(EntityExtensionBase::GenerateSerialId(&entities));
  try {
    // Only a FrameworkException is caught here; the record keeps its new id even when the show is
    // refused.
    entities.ShowEntity(data.Id(), logic, AssetUtility::GetEntityAsset(asset, false), ShowEntityExtension::GroupName,
                        &data);
  } catch (const Framework::FrameworkException& e) {
    Framework::Log::Error(std::string("Can not show entity '") + asset + "': " + e.what());
  }
}

// Has no catch of its own, unlike Show: whatever the call throws goes on to the caller.
Promise<Engine::Ref<Framework::EntityLogic>> AwaitShow(Framework::EntityComponent& entities,
                                                       const Framework::EntityLogicType& logic,
                                                       const std::string& asset, EntityData& data) {
  data.SetEntityId(EntityExtensionBase::GenerateSerialId(&entities));
  return AwaitableExtension::AwaitShowEntity(entities, logic, AssetUtility::GetEntityAsset(asset, false),
                                             ShowEntityExtension::GroupName, 0, data);
}

}  // namespace

void ShowEntityExtension::ShowMap(Framework::EntityComponent& entityComponent, MapData& data) {
  Show(entityComponent, Framework::EntityLogicType::Of<MapLogic>(), MapAsset, data);
}

// Uses the same logic type as ShowMap; only the asset differs.
void ShowEntityExtension::ShowMinMap(Framework::EntityComponent& entityComponent, MapData& data) {
  Show(entityComponent, Framework::EntityLogicType::Of<MapLogic>(), MinMapAsset, data);
}

void ShowEntityExtension::ShowChess(Framework::EntityComponent& entityComponent, ChessData& data) {
  Show(entityComponent, Framework::EntityLogicType::Of<ChessLogic>(), ChessAsset, data);
}

Promise<Engine::Ref<Framework::EntityLogic>> ShowEntityExtension::AwaitShowMap(
    Framework::EntityComponent& entityComponent, MapData& data) {
  return AwaitShow(entityComponent, Framework::EntityLogicType::Of<MapLogic>(), MapAsset, data);
}

Promise<Engine::Ref<Framework::EntityLogic>> ShowEntityExtension::AwaitShowChess(
    Framework::EntityComponent& entityComponent, ChessData& data) {
  return AwaitShow(entityComponent, Framework::EntityLogicType::Of<ChessLogic>(), ChessAsset, data);
}

}  // namespace QZ::Main
