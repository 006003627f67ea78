#pragma once

#include <array>
#include <string_view>

namespace QZ::Main {

// The sprite atlases the preload reads, in loading order.
struct QZAtlasNameList {
  static constexpr std::array<std::string_view, 9> AtlasNames{
      "Common_buttonAtlas", "Common_CommonAtlas",       "Common_CountryAtlas",
      "Common_HeadAtlas",   "Common_iconAtlas",         "Common_mainAtlas",
      "Common_OtherAtlas",  "Common_slotMachinesAtlas", "Common_tableAtlas"};
};

// Further templates, entities and atlases to preload; none at present.
struct QZPreloadingData {
  static constexpr std::array<std::string_view, 0> PreloadingUITemplates{};
  static constexpr std::array<std::string_view, 0> PreloadingEntitys{};
  static constexpr std::array<std::string_view, 0> PreloadingAtlas{};
};

}  // namespace QZ::Main
