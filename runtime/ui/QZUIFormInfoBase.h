#pragma once

#include <string>

#include "runtime/core/QZDataRowBase.h"

namespace QZ {

// Base of the UI form rows: where a form's template lies and how it opens.
// `RootName` has no table column; the game opens forms under the root "UI".
class QZUIFormInfoBase : public QZDataRowBase {
 public:
  std::string RootName;
  std::string ModuleName;  // empty for templates directly under the root
  std::string AssetName;
  std::string UIGroupName;
  bool AllowMultiInstance = false;
  bool PauseCoveredUIForm = false;

 protected:
  QZUIFormInfoBase() = default;

  QZ_RECORD_DERIVED(QZUIFormInfoBase, QZDataRowBase, QZ_FIELD(RootName), QZ_FIELD(ModuleName), QZ_FIELD(AssetName),
                    QZ_FIELD(UIGroupName), QZ_FIELD(AllowMultiInstance), QZ_FIELD(PauseCoveredUIForm))
};

}  // namespace QZ
