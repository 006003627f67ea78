#pragma once

#include "engine/timer/Timer.h"
#include "game/startup/RunScopedInstance.h"

namespace QZ::Main {

// Whether the install is organic (the native flow) and the arming of the
// flying red packet offer.
class GlobalLogicManager : public RunScopedInstance<GlobalLogicManager> {
 public:
  static constexpr float kFlyRdpDelay = 60.0f;

  bool IsNativeFlow() const;
  // Called each time the lobby opens.
  void Init() { InitFlyRdp(); }
  // Arms the flying red packet 60 s ahead unless the install is organic or
  // today's "FlyRdp" claims are used up. One offer is on at a time: a call
  // while one is armed or flying keeps that one.
  void InitFlyRdp();
  bool IsFlyRdpArmed() const { return !flyRdpTimer.isDone(); }
  bool IsFlyRdpShowing() const { return flyRdpShowing; }
  // The flying red packet closed, tapped or not: the next offer is armed.
  void OnFlyRdpClose();

 protected:
  GlobalLogicManager() = default;
  void DoDestroy() override { flyRdpTimer.Cancel(); }

 private:
  void OpenFlyRdp();

  Engine::Timer flyRdpTimer;
  bool flyRdpShowing = false;
};

}  // namespace QZ::Main
