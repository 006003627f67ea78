/*
 * Passes a square's five marker references through the clone map; its flags and index need no
 * remapping.
 */
#include "game/match/MapPointData.h"

#include "engine/scene/CloneMap.h"

namespace QZ::Main {

void MapPointData::RemapRefs(const Engine::CloneMap& map) {
  map.Remap(KillPathIcon);
  map.Remap(WalkPath);
  map.Remap(Barrier);
  map.Remap(HongBaoIcon);
  map.Remap(BoxIcon);
}

}  // namespace QZ::Main
