#include "game/lobby/PersonCenterManager.h"

#include "game/startup/GameTables.h"

namespace QZ::Main {

void PersonCenterManager::InitData() { QZHeadInfos = GameTables::All<QZHeadInfo>(); }

}  // namespace QZ::Main
