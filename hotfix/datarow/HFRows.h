#pragma once

#include <string>

#include "game/startup/tables/TableColumns.h"
#include "hotfix/datarow/HFTableRow.h"

namespace QZ::Hotfix {

using Main::Column;
using Main::Skipped;
using Main::TableColumns;

// An entity template of the layer.
class HFEntityInfo final : public HFTableRow<HFEntityInfo> {
 public:
  std::string AssetName;

  static constexpr auto Columns() { return TableColumns(Skipped(), Column("AssetName", &HFEntityInfo::AssetName)); }
};

// A scene and the sound id of its music.
class HFSceneInfo final : public HFTableRow<HFSceneInfo> {
 public:
  std::string AssetName;
  int BackgroundMusicId = 0;

  static constexpr auto Columns() {
    return TableColumns(Skipped(), Column("AssetName", &HFSceneInfo::AssetName),
                        Column("BackgroundMusicId", &HFSceneInfo::BackgroundMusicId));
  }
};

// A sound: Type 1 is music, 2 a sound. Priority is not read by the layer's
// sound operations, which use fixed priorities.
class HFSoundInfo final : public HFTableRow<HFSoundInfo> {
 public:
  std::string AssetName;
  float Volume = 0.0f;
  int Type = 0;
  int Priority = 0;
  bool Loop = false;

  static constexpr auto Columns() {
    return TableColumns(Skipped(), Column("AssetName", &HFSoundInfo::AssetName), Column("Volume", &HFSoundInfo::Volume),
                        Column("Type", &HFSoundInfo::Type), Column("Priority", &HFSoundInfo::Priority),
                        Column("Loop", &HFSoundInfo::Loop));
  }
};

// A form: its module, template, group and how it opens.
class HFUIFormInfo final : public HFTableRow<HFUIFormInfo> {
 public:
  std::string ModuleName;
  std::string AssetName;
  std::string UIGroupName;
  bool AllowMultiInstance = false;
  bool PauseCoveredUIForm = false;

  static constexpr auto Columns() {
    using R = HFUIFormInfo;
    return TableColumns(Skipped(), Column("ModuleName", &R::ModuleName), Column("AssetName", &R::AssetName),
                        Column("UIGroupName", &R::UIGroupName), Column("AllowMultiInstance", &R::AllowMultiInstance),
                        Column("PauseCoveredUIForm", &R::PauseCoveredUIForm));
  }
};

}  // namespace QZ::Hotfix
