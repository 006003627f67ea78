#include "hotfix/game/HFGameBase.h"

#include "framework/entity/EntityComponent.h"
#include "framework/entity/ShowEntityFailureEventArgs.h"
#include "framework/pool/ObjectPoolManager.h"
#include "hotfix/entry/HFGameEntry.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Hotfix {

void HFGameBase::OnShowEntityFailure(const void*, const Framework::GameEventArgs& e) {
  const auto& failure = static_cast<const Framework::ShowEntityFailureEventArgs&>(e);
  QZDebug::LogWarning("Show entity failure with error message '" + failure.ErrorMessage + "'.");
}

void HFArcadeGame::Shutdown() {
  if (Framework::EntityComponent* entities = GameEntryBase::Entity()) {
    entities->HideAllLoadingEntities();
    entities->HideAllLoadedEntities();
  }
  if (Framework::ObjectPoolManager* pools = GameEntryBase::ObjectPool()) pools->Release();
  HFGameEntry::ObjectPool().Release();
  // The resource component keeps no assets beyond their holds, so there is
  // nothing further to unload here.
}

}  // namespace QZ::Hotfix
