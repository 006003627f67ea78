#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/datatable/DataTableComponent.h"
#include "game/startup/tables/QZDataTableTypes.h"
#include "game/platform/QZTalkingDataManager.h"
#include "runtime/RuntimeTest.h"
#include "runtime/config/GameEntryBase.h"
#include "support/ContentDir.h"

namespace Testing {

// A run of the game's managers on the real settings and data-table
// components, in a fresh data folder. Every manager is made again per test
// (a new engine run drops them). Tables hold only the rows a test gives.
class ManagerTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    QZ::GameEntryBase::SetSetting(AddSettings());
    dataTables = Framework::FrameworkEntry::AddComponent<Framework::DataTableComponent>();
    QZ::GameEntryBase::SetDataTable(dataTables);
  }

  // Rows in the text table form: one line per row, cells after a leading tab.
  template <class Row>
  void Table(const std::string& rows) {
    ASSERT_TRUE(dataTables->CreateDataTable<Row>()->ParseData(rows)) << rows;
  }

  // Every shipped text table of the resource root, in loading order.
  void ShippedTables() {
    const auto folder = ContentDir() / "DataTables" / "Txt";
    for (const QZ::Main::QZDataTableType& type : QZ::Main::QZDataTableTypes::All()) {
      const std::string name(type.tableName);
      std::ifstream in(folder / (name + ".txt"), std::ios::binary);
      ASSERT_TRUE(in) << "no shipped table " << name << " in " << folder;
      const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      ASSERT_TRUE(type.create(*dataTables, "")->ParseData(text)) << name;
    }
  }

  // Analytics on, so that the events it sends reach the log.
  static void StartAnalytics() { QZ::Main::QZTalkingDataManager::Instance().InitSDKData(); }
  // How many analytics events of that name were sent.
  int EventCount(const std::string& name) const {
    return logs->Count(Engine::LogType::Log, "\"eventId\":\"" + name + "\"");
  }

  // Draws on a screen of that size from now on: the forms' canvas is laid
  // out over it again.
  static void DrawAt(int width, int height) {
    Engine::Screen::SetSize(width, height);
    Engine::Canvas::ForceUpdateCanvases();
  }

  std::string Setting(const std::string& key) const { return settings->GetString(key, ""); }

  static std::chrono::system_clock::time_point Utc(int y, int mo, int d, int h, int mi = 0, int s = 0) {
    using namespace std::chrono;
    return sys_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s};
  }

  Framework::DataTableComponent* dataTables = nullptr;
};

}  // namespace Testing
