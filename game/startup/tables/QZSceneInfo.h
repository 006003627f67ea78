#pragma once

#include <string>

#include "game/startup/tables/QZTableRow.h"

namespace QZ::Main {

// A scene and the SoundInfo id of its music.
class QZSceneInfo final : public QZTableRow<QZSceneInfo> {
 public:
  std::string AssetName;  // path: AssetUtility::GetSceneAsset(AssetName)
  int BackgroundMusicId = 0;

  static constexpr auto Columns() {
    return TableColumns(Skipped(), Column("AssetName", &QZSceneInfo::AssetName),
                        Column("BackgroundMusicId", &QZSceneInfo::BackgroundMusicId));
  }
};

}  // namespace QZ::Main
