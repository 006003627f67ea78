#pragma once

#include <any>
#include <map>
#include <typeinfo>
#include <vector>

#include "hotfix/fsm/FsmEventHandler.h"

namespace QZ::Hotfix {

class Fsm;

// A state of the layer's state machine. The hooks are empty; OnDestroy drops
// the state's event handlers.
class FsmState {
 public:
  virtual ~FsmState() = default;

  virtual void OnInit(Fsm& /*fsm*/) {}
  virtual void OnEnter(Fsm& /*fsm*/) {}
  virtual void OnUpdate(Fsm& /*fsm*/, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  virtual void OnLeave(Fsm& /*fsm*/, bool /*isShutdown*/) {}
  virtual void OnDestroy(Fsm& /*fsm*/) { m_EventHandlers.clear(); }

  // Changes the given machine to the state of type T at once.
  template <class T>
  static void ChangeState(Fsm* fsm);
  static void ChangeState(Fsm* fsm, const std::type_info* stateType);

  // Throw FrameworkException for an empty handler.
  void SubscribeEvent(int eventId, FsmEventHandler handler);
  void UnsubscribeEvent(int eventId, const FsmEventHandler& handler);
  // Runs the handlers subscribed for the id, in subscription order.
  void OnEvent(Fsm& fsm, const void* sender, int eventId, const std::any& userData);

 private:
  std::map<int, std::vector<FsmEventHandler>> m_EventHandlers;
};

}  // namespace QZ::Hotfix
