#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/world/ParticleSystem.h"
#include "game/match/LudoBaseData.h"
#include "game/match/MapPointData.h"
#include "runtime/entity/VQXEntityData.h"

namespace QZ::Main {

// The record of the board: its squares and bases as lists, refilled from the
// template at every show. A pooled record; its lists survive Clear.
class MapData : public VQXEntityData {
 public:
  // Squares are held weakly: they read as null once the board object is gone.
  using MapPointList = std::vector<Engine::Ref<MapPointData>>;

  MapData() = default;

  // Index = team (Blue 0, Red 1, Green 2, Yellow 3).
  std::vector<Engine::Ref<LudoBaseData>> LudoBaseDatas;
  // Every square in child order.
  MapPointList AllMapPoints;
  // The shared loop squares.
  MapPointList MapPoints;
  // The home columns, in walking order.
  MapPointList BlueDestinationPoints;
  MapPointList RedDestinationPoints;
  MapPointList GreenDestinationPoints;
  MapPointList YellowDestinationPoints;
  Engine::Ref<Engine::ParticleSystem> Eff_TeamFinish;

  // Team t's home column.
  const MapPointList& DestinationPoints(int team) const;
  // Takes the next generated entity id.
  MapData& Fill(int typeId);
};

}  // namespace QZ::Main
