/*
 * Turns a table name into a row class, creates the table at once and fills it when its asset
 * arrives. The public overload checks the name, looks the row class up in QZDataTableTypes and
 * hands the new table to Read, whose callbacks parse through ReadTable and end in Report. Bad
 * names and failed creation are only logged, while a load that has begun ends in a success or
 * failure event unless the table was destroyed first. The callbacks hold the component and the
 * type entry by reference, so both must outlive the request.
 */
#include "game/startup/DataTableExtension.h"

#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/base/FrameworkException.h"
#include "framework/base/Log.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/datatable/LoadDataTableFailureEventArgs.h"
#include "framework/datatable/LoadDataTableSuccessEventArgs.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/utility/TextFormat.h"
#include "framework/event/FireEvent.h"
#include "game/startup/tables/QZDataTableTypes.h"
#include "runtime/util/AssetUtility.h"

namespace QZ::Main {
namespace {

constexpr std::string_view kBytesExtension = ".bytes";

// Empty parts are kept, so there is at least one part: "" gives one empty part, "Shop_" gives
// "Shop" and "", and "A_B_C" gives three, which is how LoadDataTable recognises a second
// underscore.
std::vector<std::string> SplitAtUnderscore(const std::string& name) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t cut = name.find('_', start);
    parts.push_back(name.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
    if (cut == std::string::npos) return parts;
    start = cut + 1;
  }
}

// The error alone decides the outcome: without one the success event fires, with one the text is
// logged and sent in the failure event. `userData` goes along either way, so a listener can match
// the event to its request.
void Report(const Framework::DataTableBase& table, const std::string& assetName,
            const std::optional<std::string>& error, const std::any& userData) {
  if (!error) {
    Framework::FireEvent<Framework::LoadDataTableSuccessEventArgs>(&table, [&](auto& e) {
      e.DataTableAssetName = assetName;
      e.DataTableFullName = table.FullName();
      e.UserData = userData;
    });
    return;
  }
  Framework::Log::Warning(*error);
  Framework::FireEvent<Framework::LoadDataTableFailureEventArgs>(&table, [&](auto& e) {
    e.DataTableAssetName = assetName;
    e.DataTableFullName = table.FullName();
    e.ErrorMessage = *error;
    e.UserData = userData;
  });
}

// Parses the asset's rows into the table and runs the table checks; the
// error text when the table cannot be used (it then keeps no rows).
std::optional<std::string> ReadTable(Framework::DataTableBase& table, const QZDataTableType& type,
                                     const Framework::DataTableComponent& tables, const std::string& assetName,
                                     const Engine::TextAsset& asset) {
  const bool parsed = assetName.ends_with(kBytesExtension) ? table.ParseData(asset.bytes()) : table.ParseData(asset.text());
  if (!parsed) return "Can not parse data table '" + table.FullName() + "' from '" + assetName + "'.";
  // The checks run after parsing because they judge the rows now in the table. Removing the rows
  // on refusal lets a reader find none instead of too few.
  if (auto refused = type.checkTable(table, tables)) {
    table.RemoveAllDataRows();
    return "Data table '" + table.FullName() + "' from '" + assetName + "' is unusable: " + *refused;
  }
  return std::nullopt;
}

void Read(Framework::DataTableComponent& tables, Framework::DataTableBase& table, const QZDataTableType& type,
          const std::string& assetName, std::any userData) {
  auto* resource = Framework::FrameworkEntry::GetComponent<Framework::ResourceComponent>();
  if (!resource) {
    Report(table, assetName, "Resource component is missing.", userData);
    return;
  }
  // The table is looked up again when the asset arrives: it may have been
  // destroyed meanwhile, and then nothing is reported.
  const auto alive = [&tables, &table, rowType = &table.Type(), name = table.Name()] {
    // Only the address of `table` is compared, using the type and name captured while it existed,
    // so the test does not read a table that may be gone.
    return tables.GetDataTable(*rowType, name) == &table;
  };
  Framework::LoadAssetCallbacks callbacks;
  callbacks.LoadAssetSuccessCallback = [&tables, &table, &type, alive, resource](
                                           const std::string& name, Engine::Object* asset, float, const std::any& data) {
    if (alive()) {
      const auto* text = dynamic_cast<const Engine::TextAsset*>(asset);
      Report(table, name,
             text ? ReadTable(table, type, tables, name, *text)
                  : std::optional<std::string>("Data table asset '" + name + "' is invalid."),
             data);
    }
    // Stands outside the test so that the asset is released even when the table is gone or the
    // asset is no text. Parsing is over by then.
    resource->UnloadAsset(asset);
  };
  callbacks.LoadAssetFailureCallback = [&table, alive](const std::string& name, Framework::LoadResourceStatus status,
                                                       const std::string& message, const std::any& data) {
    // Report reads the table's full name, so a destroyed table must stop here.
    if (!alive()) return;
    Report(table, name,
           Framework::TextFormat::Format("Load data table failure, asset name '{0}', status '{1}', error message '{2}'.",
                                         name, Framework::ToString(status), message),
           data);
  };
  resource->LoadAsset(assetName, DataTableExtension::kLoadPriority, std::move(callbacks), std::move(userData));
}

}  // namespace

void DataTableExtension::LoadDataTable(Framework::DataTableComponent& dataTableComponent,
                                       const std::string& dataTableName, const std::string& dataTableAssetName,
                                       std::any userData) {
  const auto parts = SplitAtUnderscore(dataTableName);
  // The empty name needs its own test, since splitting it still yields one part.
  if (dataTableName.empty() || parts.size() >= 3) {
    Framework::Log::Warning("Data table name is invalid.");
    return;
  }
  const std::string rowClassName = DataRowClassPrefixName + parts[0];
  const QZDataTableType* type = QZDataTableTypes::FindByRowClass(rowClassName);
  if (!type) {
    Framework::Log::Warning(
        Framework::TextFormat::Format("Can not get data row type with class name '{0}'.", rowClassName));
    return;
  }
  // "Level_2" makes table "2" of row class "QZ.Main.QZLevel", while "Level" and "Level_" both make
  // the unnamed one.
  const std::string tableName = parts.size() == 2 ? parts[1] : std::string();
  Framework::DataTableBase* table = nullptr;
  try {
    table = type->create(dataTableComponent, tableName);
  } catch (const Framework::FrameworkException& e) {
    Framework::Log::Warning(e.what());
    return;
  }
  Read(dataTableComponent, *table, *type, dataTableAssetName, std::move(userData));
}

void DataTableExtension::LoadDataTable(Framework::DataTableComponent& dataTableComponent,
                                       const std::string& dataTableName, QZLoadType loadType, std::any userData) {
  // Variants of a table share one file: "Level_2" reads the file of "Level". Without an
  // underscore, find returns npos and substr keeps the whole name.
  const std::string baseName = dataTableName.substr(0, dataTableName.find('_'));
  LoadDataTable(dataTableComponent, dataTableName, AssetUtility::GetDataTableAsset(baseName, loadType),
                std::move(userData));
}

}  // namespace QZ::Main
