#include "hotfix/entry/HFGameEntry.h"

#include "hotfix/sound/HFSoundExtension.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Hotfix {

void HFGameEntry::Start() {
  QZDebug::Info("热更新层启动!", "3CE310");
  s_Fsm = std::make_unique<FsmManager>();
  s_Procedure = std::make_unique<ProcedureManager>();
  s_Event = std::make_unique<EventManager>();
  s_Setting = std::make_unique<HFSettingComponent>();
  s_DataTable = std::make_unique<DataTableComponent>();
  HFSoundExtension::Reset();  // its row cache points into the tables
  s_DataTable->Init();
  s_ObjectPool = std::make_unique<ObjectPoolComponent>();
  s_ObjectPool->Init();
}

void HFGameEntry::Update(float elapseSeconds, float realElapseSeconds) {
  s_Fsm->Update(elapseSeconds, realElapseSeconds);
  s_Event->Update(elapseSeconds, realElapseSeconds);
  s_ObjectPool->Update(elapseSeconds, realElapseSeconds);
}

void HFGameEntry::Shutdown() {
  s_Procedure->Shutdown();
  s_Fsm->Shutdown();
  s_Event->Shutdown();
  s_ObjectPool->Shutdown();
}

}  // namespace QZ::Hotfix
