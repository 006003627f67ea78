#pragma once

#include <memory>

#include "hotfix/datatable/DataTableComponent.h"
#include "hotfix/event/EventManager.h"
#include "hotfix/fsm/FsmManager.h"
#include "hotfix/pool/ObjectPoolComponent.h"
#include "hotfix/procedure/ProcedureManager.h"
#include "hotfix/setting/HFSettingComponent.h"
#include "hotfix/ui/UiManager.h"

namespace QZ::Hotfix {

// The entry of the hot-update layer. The game never calls it: a host starts
// the layer once the main layer's framework components exist, ticks it once
// a frame and shuts it down at the end. The modules live from Start to the
// end of the process; Shutdown stops them but keeps them.
class HFGameEntry {
 public:
  static FsmManager& Fsm() { return *s_Fsm; }
  static ProcedureManager& Procedure() { return *s_Procedure; }
  static EventManager& Event() { return *s_Event; }
  static DataTableComponent& DataTable() { return *s_DataTable; }
  static ObjectPoolComponent& ObjectPool() { return *s_ObjectPool; }
  static HFSettingComponent& Setting() { return *s_Setting; }
  static UiManager& UI() { return UiManager::Instance(); }
  static bool IsStarted() { return s_Event != nullptr; }

  // Makes the modules and starts the entry procedure (then preload, then main).
  static void Start();
  static void Update(float elapseSeconds, float realElapseSeconds);
  static void Shutdown();

  static void OnApplicationQuit() {}
  static void OnApplicationPause(bool /*pause*/) {}
  static void OnApplicationFocus(bool /*focus*/) {}

 private:
  static inline std::unique_ptr<FsmManager> s_Fsm;
  static inline std::unique_ptr<ProcedureManager> s_Procedure;
  static inline std::unique_ptr<EventManager> s_Event;
  static inline std::unique_ptr<DataTableComponent> s_DataTable;
  static inline std::unique_ptr<ObjectPoolComponent> s_ObjectPool;
  static inline std::unique_ptr<HFSettingComponent> s_Setting;
};

}  // namespace QZ::Hotfix
