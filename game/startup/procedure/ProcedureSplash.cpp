#include "game/startup/procedure/ProcedureSplash.h"

#include "framework/base/BaseComponent.h"
#include "game/startup/GameEntry.h"
#include "game/startup/procedure/ProcedureCheckVersion.h"
#include "game/startup/procedure/ProcedurePreload.h"

namespace QZ::Main {

void ProcedureSplash::OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  const Framework::BaseComponent* base = GameEntry::Base();
  if (base && base->EditorResourceMode()) {
    ChangeState<ProcedurePreload>(owner);
  } else {
    ChangeState<ProcedureCheckVersion>(owner);
  }
}

}  // namespace QZ::Main
