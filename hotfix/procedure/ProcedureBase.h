#pragma once

#include "hotfix/fsm/FsmState.h"

namespace QZ::Hotfix {

// A procedure of the layer: a state of the procedure machine.
class ProcedureBase : public FsmState {};

}  // namespace QZ::Hotfix
