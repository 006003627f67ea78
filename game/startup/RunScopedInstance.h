#pragma once

// The game's managers use the runtime's run-scoped singleton base.
#include "runtime/core/RunScopedInstance.h"
