#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/world/LineRenderer.h"

namespace QZ {

// A lightning bolt between two objects, drawn by the line renderer on its
// object and jittered anew every frame (while the game runs): the segment
// is split at a displaced middle point, recursively, while the displacement,
// halved each level, is at least `detail`.
class UVChainLightning : public Engine::Behaviour {
 public:
  // Enough for any bolt on screen; stops a tiny `detail` from splitting without end.
  static constexpr int kMaxDepth = 12;

  ENGINE_CLONEABLE(UVChainLightning)
  UVChainLightning() = default;

  float detail = 1.0f;
  float displacement = 15.0f;
  Engine::Ref<Engine::GameObject> target;
  Engine::Ref<Engine::GameObject> start;
  float yOffset = 0.0f;
  Engine::Ref<Engine::LineRenderer> _lineRender;
  std::vector<Engine::Vector3> _linePosList;

  // Appends the bolt's points from startPos up to (not including) destPos.
  void CollectLinPos(Engine::Vector3 startPos, Engine::Vector3 destPos, float displace) {
    CollectLinPos(startPos, destPos, displace, 0);
  }

 protected:
  UVChainLightning(const UVChainLightning&) = default;
  void Awake() override;
  void Update() override;

 private:
  void CollectLinPos(Engine::Vector3 startPos, Engine::Vector3 destPos, float displace, int depth);
};

}  // namespace QZ
