#include "hotfix/entry/HFGameEntry.h"

#include "hotfix/procedure/HFProcedures.h"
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
  UiManager::Instance();  // the layer's UI manager exists from the start
  s_ObjectPool = std::make_unique<ObjectPoolComponent>();
  s_ObjectPool->Init();

  std::vector<std::unique_ptr<ProcedureBase>> procedures;
  procedures.push_back(std::make_unique<HFProcedureEntry>(0.5f));
  procedures.push_back(std::make_unique<HFProcedureChangeScene>());
  procedures.push_back(std::make_unique<HFProcedureMain>());
  procedures.push_back(std::make_unique<HFProcedurePreload>());
  s_Procedure->Initialize(s_Fsm.get(), std::move(procedures));
  s_Procedure->StartProcedure<HFProcedureEntry>();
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
