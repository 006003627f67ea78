/*
 * Sorts a destroy request by the object's dynamic type and passes it to the scene tree, either
 * queued or carried out at once. A null pointer fails both casts and is ignored silently, while an
 * Object that is neither a GameObject nor a Component is only logged.
 */
#include "engine/scene/Destroy.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneTree.h"

namespace Engine {

namespace {

const std::string& NameOf(const GameObject& object) { return object.name(); }
// Gives the name of the owning object, so the component must be attached.
const std::string& NameOf(const Component& component) { return component.gameObject()->name(); }

template <class T>
void DestroyUnlessInHook(T& target) {
  SceneTree& tree = SceneTree::Get();
  // Checked before anything is torn down, as the running hook still uses the target.
  if (Lifecycle::InHook(target)) {
    Debug::LogWarning("DestroyImmediate of '" + NameOf(target) +
                      "' from inside its own hooks; it is destroyed at the end of the frame instead");
    tree.QueueDestroy(target);
    return;
  }
  tree.DestroyNow(target);
}

void WarnNotSceneObject(const Object& object) {
  Debug::LogWarning("Destroy: '" + object.name() + "' is not a scene object; ignored");
}

}  // namespace

void Destroy(Object* object) {
  if (auto* g = dynamic_cast<GameObject*>(object)) {
    SceneTree::Get().QueueDestroy(*g);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    SceneTree::Get().QueueDestroy(*c);
  } else if (object) {
    WarnNotSceneObject(*object);
  }
}

void DestroyImmediate(Object* object) {
  if (auto* g = dynamic_cast<GameObject*>(object)) {
    DestroyUnlessInHook(*g);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    DestroyUnlessInHook(*c);
  } else if (object) {
    WarnNotSceneObject(*object);
  }
}

}  // namespace Engine
