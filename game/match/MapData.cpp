/*
 * Picks a team's home column and stamps the record with a fresh entity id.
 */
#include "game/match/MapData.h"

#include "runtime/entity/EntityExtensionBase.h"

namespace QZ::Main {

const MapData::MapPointList& MapData::DestinationPoints(int team) const {
  switch (team) {
    case 1:
      return RedDestinationPoints;
    case 2:
      return GreenDestinationPoints;
    case 3:
      return YellowDestinationPoints;
    // Blue is team 0, but any other number outside 1 to 3 also lands here.
    default:
      return BlueDestinationPoints;
  }
}

MapData& MapData::Fill(int typeId) {
  EntityData::Fill(EntityExtensionBase::GenerateSerialId(), typeId);
  return *this;
}

}  // namespace QZ::Main
