#pragma once

#include <map>
#include <string>

#include "engine/assets/TextAsset.h"
#include "engine/core/Object.h"
#include "engine/timer/Timer.h"
#include "game/startup/RunScopedInstance.h"

namespace QZ::Main {

// Fetches the raw text files of content tables by name into a store of
// texts, independently of the data-table component; nothing parses them.
// While a requested text is missing a 0.1 s poll (game time) runs; it stops
// on the first tick after every requested text has arrived. A text that
// fails to load is logged and keeps the poll going.
class DataTableManager : public RunScopedInstance<DataTableManager> {
 public:
  static constexpr float kPollInterval = 0.1f;

  // Table names separated by "|": each is requested (see GetDataTableData)
  // and flagged as not arrived yet; earlier flags are forgotten, texts kept.
  void InitDataTable(const std::string& allName);
  // Loads the text file of the table `name` (the ".txt" form) through the
  // resource component; on success it is kept under `name`, none when the
  // asset is not a text.
  void GetDataTableData(const std::string& name);

  // Raw text of each loaded table, by table name.
  std::map<std::string, Engine::Ref<Engine::TextAsset>> m_DataTables;
  // Per requested table name: its text has arrived.
  std::map<std::string, bool> m_LoadedFlag;
  Engine::Timer timer;

 protected:
  DataTableManager() = default;
  void InitData() override { m_DataTables.clear(); }
  void DoDestroy() override { timer.Cancel(); }

 private:
  void Poll();
};

}  // namespace QZ::Main
