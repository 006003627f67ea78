#pragma once

#include "framework/base/FrameworkComponent.h"

namespace Framework {

// Will hold the framework's configuration values read from a configuration asset.
class ConfigComponent : public FrameworkComponent {};

}  // namespace Framework
