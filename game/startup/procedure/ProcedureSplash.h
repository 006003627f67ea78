#pragma once

#include "game/startup/procedure/ProcedureBase.h"

namespace QZ::Main {

// Routes on, at its first update, to preloading when resources are read
// straight from the content folder (editor resource mode), else to the
// version check.
class ProcedureSplash : public ProcedureBase {
 public:
  bool UseNativeDialog() const override { return true; }

 protected:
  void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace QZ::Main
