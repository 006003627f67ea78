#pragma once

#include <any>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine {
class Object;
}

namespace QZ::Hotfix {

class DataTableBase;

// The layer's row parser: reads a table asset (text rows, or ".bytes" rows of
// a 7-bit length and the row's bytes) into a table, row by row. The first row
// that fails stops the parse with a warning; the rows before it stay.
class DefaultDataTableHelper {
 public:
  static constexpr std::string_view BytesAssetExtension = ".bytes";

  bool ReadData(DataTableBase& dataTable, const std::string& dataAssetName, Engine::Object* dataAsset,
                const std::any& userData);
  bool ReadData(DataTableBase& dataTable, const std::string& dataAssetName, std::span<const uint8_t> dataBytes,
                const std::any& userData);
  bool ParseData(DataTableBase& dataTable, std::string_view dataString, const std::any& userData);
  bool ParseData(DataTableBase& dataTable, std::span<const uint8_t> dataBytes, int startIndex, int length,
                 const std::any& userData);
  // Gives the asset back to the main layer's resource component.
  void ReleaseDataAsset(Engine::Object* dataAsset);

 private:
  static bool IsBytesAsset(const std::string& dataAssetName);
};

}  // namespace QZ::Hotfix
