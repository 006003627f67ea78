#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/world/SpriteRenderer.h"

namespace QZ::Main {

// One square of a board template ("Points/MapPoint_<index>"): its flags and
// the markers under it. The node fields point at the square's own children.
class MapPointData : public Engine::Component {
 public:
  ENGINE_CLONEABLE(MapPointData)
  MapPointData() = default;

  // Safe square: the stars and every home-column square.
  bool IsStarPoint = false;
  // A red packet or a treasure box lies here (set by the board pick-ups).
  bool IsHongBaoPoint = false;
  bool IsBoxPoint = false;
  int MapPointIndex = 0;

  Engine::Ref<Engine::GameObject> KillPathIcon;
  Engine::Ref<Engine::SpriteRenderer> WalkPath;
  Engine::Ref<Engine::GameObject> Barrier;
  Engine::Ref<Engine::GameObject> HongBaoIcon;
  Engine::Ref<Engine::GameObject> BoxIcon;

  void RemapRefs(const Engine::CloneMap& map) override;

 protected:
  MapPointData(const MapPointData& other) = default;
};

}  // namespace QZ::Main
