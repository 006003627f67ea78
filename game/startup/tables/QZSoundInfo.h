#pragma once

#include <string>

#include "game/startup/tables/QZTableRow.h"

namespace QZ::Main {

// A sound the game plays by id.
class QZSoundInfo final : public QZTableRow<QZSoundInfo> {
 public:
  std::string AssetName;  // file name without extension: AssetUtility::GetSoundAsset(AssetName, "ogg")
  float Volume = 0.0f;    // volume within the sound group, 0 to 1
  int Type = 0;           // 1 the group "Music", 2 the group "Sound"; others are not played
  int Priority = 0;
  bool Loop = false;

  static constexpr auto Columns() {
    return TableColumns(Skipped(), Column("AssetName", &QZSoundInfo::AssetName), Column("Volume", &QZSoundInfo::Volume),
                        Column("Type", &QZSoundInfo::Type), Column("Priority", &QZSoundInfo::Priority),
                        Column("Loop", &QZSoundInfo::Loop));
  }
};

}  // namespace QZ::Main
