#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "runtime/config/QZLoadType.h"

namespace Framework {
class DataTableComponent;
}

namespace QZ::Main {

// Loads content tables by name into the framework's data-table component.
class DataTableExtension {
 public:
  static constexpr const char* DataRowClassPrefixName = "QZ.Main.QZ";
  static constexpr char DataSplitSeparators = '\t';
  static constexpr char DataTrimSeparators = '"';
  static constexpr int kLoadPriority = 100;

  // `dataTableName` is a table name, optionally followed by "_" and a table
  // variant name; `dataTableAssetName` the full asset path of the file (a
  // path ending in ".bytes" is read as a binary table, any other as text).
  // Creates the table of the name's row class and reads the asset on a later
  // frame, ending with LoadDataTableSuccessEventArgs or
  // LoadDataTableFailureEventArgs carrying `userData`. A table whose rows
  // parse but do not pass its table checks (too few rows for its readers,
  // a per-strategy list shorter than a strategy's position) fails too and
  // keeps no rows. A name that is empty, has two "_" or names no row class
  // logs a warning and creates nothing.
  static void LoadDataTable(Framework::DataTableComponent& dataTableComponent, const std::string& dataTableName,
                            const std::string& dataTableAssetName, std::any userData = {});
  // The same with the table's file in the encoding a load type names
  // (AssetUtility::GetDataTableAsset: the text file for Text, the
  // compiled binary file otherwise), as the configuration's GetLoadType()
  // gives it.
  static void LoadDataTable(Framework::DataTableComponent& dataTableComponent, const std::string& dataTableName,
                            QZLoadType loadType, std::any userData = {});

  // Values written as numbers separated by ",", each read as a scalar of a
  // text row is (TableCell); pieces beyond those needed are not read. Too
  // few pieces, or a piece that breaks its rule (a colour byte outside 0 to
  // 255), throw TableFormatError.
  static Engine::Color32 ParseColor32(std::string_view value);
  static Engine::Color ParseColor(std::string_view value);
  static Engine::Quaternion ParseQuaternion(std::string_view value);
  static Engine::Rect ParseRect(std::string_view value);
  static Engine::Vector2 ParseVector2(std::string_view value);
  static Engine::Vector3 ParseVector3(std::string_view value);
  static Engine::Vector4 ParseVector4(std::string_view value);
};

}  // namespace QZ::Main
