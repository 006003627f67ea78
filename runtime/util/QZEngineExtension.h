#pragma once

#include <unordered_map>

#include "engine/scene/GameObject.h"

namespace QZ {

class QZEngineExtension {
 public:
  // Changes the active state only when it differs (no needless enable or
  // disable hooks). A null object is ignored.
  static void TrySetActive(Engine::GameObject* go, bool set) {
    if (go != nullptr && go->activeSelf() != set) go->SetActive(set);
  }
  // Adds to the existing entry, or inserts it.
  template <class V>
  static void AddExt(std::unordered_map<int, V>& dic, int key, V value) {
    dic[key] += value;
  }
};

}  // namespace QZ
