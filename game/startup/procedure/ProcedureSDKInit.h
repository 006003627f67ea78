#pragma once

#include "game/startup/procedure/ProcedureBase.h"

namespace QZ::Main {

// Waits until the platform SDK chain and the install-referrer answer are
// ready (on a device), then moves on to the splash procedure. On the desktop
// (the editor) nothing is waited for.
class ProcedureSDKInit : public ProcedureBase {
 public:
  bool UseNativeDialog() const override { return true; }

 protected:
  void OnEnter(ProcedureOwner& owner) override;
  void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace QZ::Main
