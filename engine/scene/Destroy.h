#pragma once

#include "engine/core/Object.h"

namespace Engine {

// Destroys a GameObject (with its subtree) or a component at the end of the
// current frame. From now on it reads as inactive and gets no more updates;
// its OnDisable and OnDestroy run in the frame's cleanup, then every Ref to it
// reads as null. A Transform cannot be destroyed apart from its object.
void Destroy(Object* object);

template <class T>
void Destroy(const Ref<T>& ref) {
  Destroy(static_cast<Object*>(ref.get()));
}

// Destroys at once, for tools and tests. Inside a hook of the object being
// destroyed (or of one below it) this would pull the object out from under
// the running hook, so it is turned into a deferred Destroy instead.
void DestroyImmediate(Object* object);

}  // namespace Engine
