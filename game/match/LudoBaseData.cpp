/*
 * Passes every waiting-slot reference of a base through the clone map.
 */
#include "game/match/LudoBaseData.h"

#include "engine/scene/CloneMap.h"

namespace QZ::Main {

void LudoBaseData::RemapRefs(const Engine::CloneMap& map) {
  for (auto& slot : BaseStartPos) map.Remap(slot);
}

}  // namespace QZ::Main
