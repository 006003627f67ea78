#pragma once

#include "framework/base/FrameworkComponent.h"

namespace Framework {

// Will hold the sound groups with agents, mute and volume, and play, stop, pause and resume by serial id.
class SoundComponent : public FrameworkComponent {};

}  // namespace Framework
