#pragma once

#include <string>

#include "game/startup/tables/QZTableRow.h"

namespace QZ::Main {

// The avatars; a profile keeps "Common_HeadAtlas/" + `SpriteName`. A new
// profile takes a random row, so the table is not empty.
class QZHeadInfo final : public QZTableRow<QZHeadInfo> {
 public:
  std::string SpriteName;

  static constexpr int kMinRows = 1;

  static constexpr auto Columns() { return TableColumns(Column("SpriteName", &QZHeadInfo::SpriteName)); }
};

}  // namespace QZ::Main
