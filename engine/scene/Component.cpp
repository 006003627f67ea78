/*
 * Reaches a component's Transform through its object, null while unattached.
 */
#include "engine/scene/Component.h"

namespace Engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

}  // namespace Engine
