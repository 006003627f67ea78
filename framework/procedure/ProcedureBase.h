#pragma once

#include "framework/fsm/Fsm.h"
#include "framework/fsm/FsmState.h"

namespace Framework {

class ProcedureComponent;

// The machine that runs the procedures; handed to every procedure hook.
using ProcedureOwner = Fsm<ProcedureComponent>;

// A procedure: one state of the procedure machine (init, enter, update,
// leave, destroy). ChangeState<T>(owner) takes effect on the next update.
class ProcedureBase : public FsmState<ProcedureComponent> {};

}  // namespace Framework
