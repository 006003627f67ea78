#pragma once

namespace Framework {

template <class TOwner>
class Fsm;

// A state of a Fsm<TOwner>. Every hook receives the machine; a state asks for
// a change with ChangeState<T>(fsm), which takes effect on the machine's next
// update, never inside the hook or handler that asked.
template <class TOwner>
class FsmState {
 public:
  virtual ~FsmState() = default;

  virtual void OnInit(Fsm<TOwner>& /*fsm*/) {}
  virtual void OnEnter(Fsm<TOwner>& /*fsm*/) {}
  virtual void OnUpdate(Fsm<TOwner>& /*fsm*/, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  // isShutdown: the machine is being destroyed rather than changing state.
  virtual void OnLeave(Fsm<TOwner>& /*fsm*/, bool /*isShutdown*/) {}
  virtual void OnDestroy(Fsm<TOwner>& /*fsm*/) {}

 protected:
  template <class TState>
  void ChangeState(Fsm<TOwner>& fsm) {
    fsm.template ChangeState<TState>();
  }
};

}  // namespace Framework
