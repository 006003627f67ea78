#pragma once

#include "framework/base/FrameworkComponent.h"

namespace Framework {

// Will hold socket network channels; the game keeps the slot but opens none.
class NetworkComponent : public FrameworkComponent {};

}  // namespace Framework
