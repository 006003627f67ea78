#pragma once

#include "framework/base/FrameworkComponent.h"

namespace Framework {

// Will hold asset loading by path with priorities and callbacks, the resource modes, version lists and resource groups.
class ResourceComponent : public FrameworkComponent {};

}  // namespace Framework
