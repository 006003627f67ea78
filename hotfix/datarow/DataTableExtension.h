#pragma once

#include <any>
#include <string>
#include <string_view>

#include "game/startup/BinaryReaderExtension.h"
#include "game/startup/DataTableExtension.h"

namespace QZ::Hotfix {

class DataTableComponent;

// Starts the load of one of the layer's tables, and reads the cell kinds of
// other row kinds (the main layer's parsers: numbers separated by ",").
class DataTableExtension {
 public:
  static constexpr const char* DataRowClassPrefixName = "QZ.Hotfix.HF";
  static constexpr char DataSplitSeparators = '\t';
  static constexpr char DataTrimSeparators = '"';

  // "EntityInfo" loads the HFEntityInfo table; a name "X_suffix" loads table
  // X. The end or failure arrives as a preload event; a bad name or an
  // unknown row class is a warning. The asset name is not read.
  static void LoadDataTable(DataTableComponent& dataTableComponent, const std::string& dataTableName,
                            const std::string& dataTableAssetName, std::any userData);

  static Engine::Color32 ParseColor32(std::string_view value) { return Main::DataTableExtension::ParseColor32(value); }
  static Engine::Color ParseColor(std::string_view value) { return Main::DataTableExtension::ParseColor(value); }
  static Engine::Quaternion ParseQuaternion(std::string_view value) {
    return Main::DataTableExtension::ParseQuaternion(value);
  }
  static Engine::Rect ParseRect(std::string_view value) { return Main::DataTableExtension::ParseRect(value); }
  static Engine::Vector2 ParseVector2(std::string_view value) { return Main::DataTableExtension::ParseVector2(value); }
  static Engine::Vector3 ParseVector3(std::string_view value) { return Main::DataTableExtension::ParseVector3(value); }
  static Engine::Vector4 ParseVector4(std::string_view value) { return Main::DataTableExtension::ParseVector4(value); }
};

// Byte rows read the same kinds as the main layer's.
using BinaryReaderExtension = Main::BinaryReaderExtension;

}  // namespace QZ::Hotfix
