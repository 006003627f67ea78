/*
 * Places a shown entity at its record's position, and leaves it alone when no record comes.
 */
#include "game/match/QZEntityLogic.h"

#include "runtime/entity/EntityData.h"

namespace QZ::Main {

void QZEntityLogic::OnShow(const std::any& userData) {
  EntityLogic::OnShow(userData);
  if (const EntityData* data = EntityData::FromUserData(userData)) transform()->SetPosition(data->Position());
}

}  // namespace QZ::Main
