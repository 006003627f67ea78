#pragma once

#include "framework/base/FrameworkComponent.h"

namespace Framework {

// Will hold the entity groups and pooled entity instances: show by serial id with a logic type, hide, attach and detach.
class EntityComponent : public FrameworkComponent {};

}  // namespace Framework
