#pragma once

#include "framework/base/FrameworkComponent.h"

namespace Framework {

// Will hold the current language and the dictionary of raw strings, read through a pluggable parse helper.
class LocalizationComponent : public FrameworkComponent {};

}  // namespace Framework
