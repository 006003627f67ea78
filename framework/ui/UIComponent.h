#pragma once

#include "framework/base/FrameworkComponent.h"

namespace Framework {

// Will hold the UI groups and pooled forms with their life cycle, opened by asset name into a group.
class UIComponent : public FrameworkComponent {};

}  // namespace Framework
