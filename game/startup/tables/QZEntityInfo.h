#pragma once

#include <string>

#include "game/startup/tables/QZTableRow.h"

namespace QZ::Main {

// An entity type: its template and the entity group it is shown in.
class QZEntityInfo final : public QZTableRow<QZEntityInfo> {
 public:
  std::string AssetName;  // path: AssetUtility::GetEntityAsset(AssetName, false)
  std::string GroupName;

  static constexpr auto Columns() {
    return TableColumns(Skipped(), Column("AssetName", &QZEntityInfo::AssetName),
                        Column("GroupName", &QZEntityInfo::GroupName));
  }
};

}  // namespace QZ::Main
