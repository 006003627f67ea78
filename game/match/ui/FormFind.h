#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/startup/localization/LocalizationManager.h"

namespace QZ::Main {

// Element lookups and texts shared by the match screens.
namespace FormFind {

// The component T on the element at `path` below `root`; null when either
// is missing.
template <class T>
Engine::Ref<T> Get(const Engine::Transform* root, std::string_view path) {
  Engine::Transform* found = root ? root->Find(path) : nullptr;
  if (!found) return nullptr;
  if constexpr (std::is_same_v<T, Engine::Transform>) {
    return found;
  } else if constexpr (std::is_same_v<T, Engine::GameObject>) {
    return found->gameObject();
  } else {
    return found->gameObject()->template GetComponent<T>();
  }
}

inline void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

template <class T>
void SetActive(const Engine::Ref<T>& component, bool active) {
  if (component) component->gameObject()->SetActive(active);
}

// The localized text of `key`, shaped for display.
inline std::string GetString(const std::string& key) { return LocalizationManager::Instance().GetString(key); }

}  // namespace FormFind
}  // namespace QZ::Main
