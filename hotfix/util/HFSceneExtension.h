#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace QZ::Hotfix {

// Small helpers of the layer's scene code.
class HFSceneExtension {
 public:
  // Plays the particle systems of an effect (those on active objects at or
  // below the transform) above the nearest canvas: for the first second
  // their renderers sort at the canvas's order plus `order`. With autoHide
  // the object is deactivated once the longest system's duration has passed
  // (never for a longest duration of 0). Without systems, nothing happens.
  static void PlayFx(Engine::Transform* transform, int order, bool autoHide);
  static void PlayFx(Engine::GameObject* gameObject, int order, bool autoHide);

  static bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

  // The action for the first `maxCount` entries of the map, in its order;
  // nothing without an action.
  template <class Map>
  static void Foreach(const Map& map,
                      const std::function<void(const typename Map::key_type&, const typename Map::mapped_type&)>& action,
                      int maxCount) {
    if (!action) return;
    int count = 0;
    for (const auto& [key, value] : map) {
      if (count++ >= maxCount) return;
      action(key, value);
    }
  }
  template <class Map>
  static void ForeachKey(const Map& map, const std::function<void(const typename Map::key_type&)>& action,
                         int maxCount) {
    if (!action) return;
    Foreach<Map>(map, [&](const auto& key, const auto&) { action(key); }, maxCount);
  }
  template <class Map>
  static void ForeachValue(const Map& map, const std::function<void(const typename Map::mapped_type&)>& action,
                           int maxCount) {
    if (!action) return;
    Foreach<Map>(map, [&](const auto&, const auto& value) { action(value); }, maxCount);
  }
};

}  // namespace QZ::Hotfix
