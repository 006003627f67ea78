#include "game/RegisterGameComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "game/match/LudoBaseData.h"
#include "game/match/MapPointData.h"
#include "runtime/RegisterRuntimeComponents.h"

namespace QZ::Main {

void RegisterGameComponents(Engine::ComponentRegistry& registry) {
  RegisterRuntimeComponents(registry);
  registry.Register<MapPointData>("MapPointData")
      .Field("IsStarPoint", &MapPointData::IsStarPoint)
      .Field("IsHongBaoPoint", &MapPointData::IsHongBaoPoint)
      .Field("IsBoxPoint", &MapPointData::IsBoxPoint)
      .Field("MapPointIndex", &MapPointData::MapPointIndex)
      .Field("KillPathIcon", &MapPointData::KillPathIcon)
      .Field("WalkPath", &MapPointData::WalkPath)
      .Field("Barrier", &MapPointData::Barrier)
      .Field("HongBaoIcon", &MapPointData::HongBaoIcon)
      .Field("BoxIcon", &MapPointData::BoxIcon);
  registry.Register<LudoBaseData>("LudoBaseData").Field("BaseStartPos", &LudoBaseData::BaseStartPos);
}

}  // namespace QZ::Main
