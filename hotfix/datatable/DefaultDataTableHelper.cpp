#include "hotfix/datatable/DefaultDataTableHelper.h"

#include <typeinfo>

#include "engine/assets/TextAsset.h"
#include "framework/base/Log.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/utility/BinaryReader.h"
#include "hotfix/datatable/DataTableBase.h"
#include "runtime/config/GameEntryBase.h"

namespace QZ::Hotfix {

namespace {

std::string_view AsText(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// User data as the warning shows it: a text as it is, anything else by type.
std::string DescribeUserData(const std::any& userData) {
  if (!userData.has_value()) return {};
  if (const auto* text = std::any_cast<std::string>(&userData)) return *text;
  return userData.type().name();
}

}  // namespace

bool DefaultDataTableHelper::IsBytesAsset(const std::string& dataAssetName) {
  return dataAssetName.ends_with(BytesAssetExtension);
}

bool DefaultDataTableHelper::ReadData(DataTableBase& dataTable, const std::string& dataAssetName,
                                      Engine::Object* dataAsset, const std::any& userData) {
  const auto* textAsset = dynamic_cast<const Engine::TextAsset*>(dataAsset);
  if (!textAsset) {
    Framework::Log::Warning("Data table asset '" + dataAssetName + "' is invalid.");
    return false;
  }
  if (IsBytesAsset(dataAssetName)) return dataTable.ParseData(textAsset->bytes(), userData);
  return dataTable.ParseData(std::string_view(textAsset->text()), userData);
}

bool DefaultDataTableHelper::ReadData(DataTableBase& dataTable, const std::string& dataAssetName,
                                      std::span<const uint8_t> dataBytes, const std::any& userData) {
  if (IsBytesAsset(dataAssetName)) return dataTable.ParseData(dataBytes, userData);
  return dataTable.ParseData(AsText(dataBytes), userData);
}

bool DefaultDataTableHelper::ParseData(DataTableBase& dataTable, std::string_view dataString,
                                       const std::any& userData) {
  size_t position = 0;
  std::string_view line;
  try {
    while (position < dataString.size()) {
      const size_t lineEnd = dataString.find('\n', position);
      line = dataString.substr(position, lineEnd == std::string_view::npos ? std::string_view::npos : lineEnd - position);
      if (line.ends_with('\r')) line.remove_suffix(1);
      position = lineEnd == std::string_view::npos ? dataString.size() : lineEnd + 1;
      if (line.empty() || line.front() == '#') continue;
      if (!dataTable.AddDataRow(line, userData)) {
        Framework::Log::Warning("Can not parse data row string '" + std::string(line) + "'.");
        return false;
      }
    }
    return true;
  } catch (const std::exception& e) {
    Framework::Log::Warning("Can not parse data table string with exception '" + std::string(e.what()) +
                            "'.\n\nposition:" + std::to_string(position) + "\ndataRowString:" + std::string(line));
    return false;
  }
}

bool DefaultDataTableHelper::ParseData(DataTableBase& dataTable, std::span<const uint8_t> dataBytes, int startIndex,
                                       int length, const std::any& userData) {
  const auto range = dataBytes.subspan(static_cast<size_t>(startIndex), static_cast<size_t>(length));
  Framework::BinaryReader reader(range);
  try {
    while (!reader.AtEnd()) {
      const int rowLength = reader.Read7BitEncodedInt();
      const int rowStart = startIndex + static_cast<int>(reader.Position());
      if (rowLength < 0 || static_cast<size_t>(rowLength) > reader.Remaining()) {
        throw std::out_of_range("row of " + std::to_string(rowLength) + " bytes runs past the data");
      }
      if (!dataTable.AddDataRow(dataBytes, rowStart, rowLength, userData)) {
        Framework::Log::Warning("Can not parse data row bytes.");
        return false;
      }
      reader.Skip(static_cast<size_t>(rowLength));
    }
    return true;
  } catch (const std::exception& e) {
    Framework::Log::Warning("test1 dataTable: " + dataTable.FullName() + "\nstartIndex: " + std::to_string(startIndex) +
                            "\nlength: " + std::to_string(length) + "\nuserData: " + DescribeUserData(userData) +
                            "\ndataTableBytes: byte[" + std::to_string(dataBytes.size()) + "]" +
                            "\npos: " + std::to_string(reader.Position()) +
                            "\nCan not parse dictionary bytes with exception: " + e.what());
    return false;
  }
}

void DefaultDataTableHelper::ReleaseDataAsset(Engine::Object* dataAsset) {
  if (auto* resource = GameEntryBase::Resource()) resource->UnloadAsset(dataAsset);
}

}  // namespace QZ::Hotfix
