#pragma once

#include "framework/base/FrameworkComponent.h"

namespace Framework {

// Will hold the in-game debugger window and its active state.
class DebuggerComponent : public FrameworkComponent {};

}  // namespace Framework
