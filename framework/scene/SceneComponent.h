#pragma once

#include "framework/base/FrameworkComponent.h"

namespace Framework {

// Will hold loading and unloading of engine scenes, with their success, failure and progress events.
class SceneComponent : public FrameworkComponent {};

}  // namespace Framework
