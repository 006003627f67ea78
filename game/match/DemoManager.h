#pragma once

#include "game/startup/RunScopedInstance.h"
#include "runtime/core/Record.h"

namespace QZ::Main {

// A record with no members, saved as "{}".
struct DemoData {
  QZ_RECORD(DemoData)
};

// The smallest owner of a record in the player record store.
class DemoManager : public RunScopedInstance<DemoManager> {
 public:
  static constexpr const char* Key = "DemoData";
  DemoData demoData;

  void SaveData();
  void NewDayInit(bool /*isNewDay*/) { SaveData(); }

 protected:
  DemoManager() = default;
  void InitData() override;
};

}  // namespace QZ::Main
