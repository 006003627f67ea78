#pragma once

#include <string>
#include <vector>

namespace Engine {

class GameObject;

// The one active scene: its root objects, in order, and the persistent roots
// that survive a switch to another scene.
class Scene {
 public:
  static const std::string& name();
  // Roots of the active scene, a snapshot in sibling order (persistent ones
  // not included).
  static std::vector<GameObject*> Roots();
  static std::vector<GameObject*> PersistentRoots();
  // Every root not marked persistent is destroyed at the end of the frame and
  // the scene takes the new name; filling it is the loader's job.
  static void SwitchTo(std::string name);
};

// Marks the root of `object` to survive scene switches. It stays persistent
// until it is put under another object.
void DontDestroyOnLoad(GameObject* object);

}  // namespace Engine
