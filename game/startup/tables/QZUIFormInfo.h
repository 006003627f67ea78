#pragma once

#include "game/startup/tables/QZTableRow.h"
#include "runtime/ui/QZUIFormInfoBase.h"

namespace QZ::Main {

// A UI form by `UIFormId`. `RootName` has no column and stays empty; forms
// open under the root "UI".
class QZUIFormInfo final : public QZTableRow<QZUIFormInfo, QZ::QZUIFormInfoBase> {
 public:
  static constexpr auto Columns() {
    using R = QZ::QZUIFormInfoBase;
    return TableColumns(Skipped(), Column("ModuleName", &R::ModuleName), Column("AssetName", &R::AssetName),
                        Column("UIGroupName", &R::UIGroupName), Column("AllowMultiInstance", &R::AllowMultiInstance),
                        Column("PauseCoveredUIForm", &R::PauseCoveredUIForm));
  }
};

}  // namespace QZ::Main
