/*
 * Rebuilds a jagged line between two objects each frame by splitting it at randomly shifted
 * midpoints. A missing end object counts as the world origin.
 */
#include "runtime/effect/UVChainLightning.h"

#include "engine/platform/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace QZ {

void UVChainLightning::Awake() {
  _lineRender = GetComponent<Engine::LineRenderer>();
  _linePosList.clear();
}

void UVChainLightning::Update() {
  if (Engine::Time::timeScale() == 0.0f) return;
  const Engine::Vector3 lift = Engine::Vector3::up() * yOffset;
  const Engine::Vector3 from = start ? start->transform()->position() + lift : Engine::Vector3::zero();
  const Engine::Vector3 to = target ? target->transform()->position() + lift : Engine::Vector3::zero();
  _linePosList.clear();
  CollectLinPos(from, to, displacement);
  // Each leaf adds only its start, so joints aren't doubled and the end is added once here.
  _linePosList.push_back(to);
  if (_lineRender) _lineRender->SetPositions(_linePosList);
}

void UVChainLightning::CollectLinPos(Engine::Vector3 startPos, Engine::Vector3 destPos, float displace, int depth) {
  // With displacement 15 and detail 1, four levels split (15, 7.5, 3.75, 1.875), giving 16
  // segments and 17 points.
  if (displace < detail || depth >= kMaxDepth) {
    _linePosList.push_back(startPos);
    return;
  }
  Engine::Vector3 mid;
  mid.x = (startPos.x + destPos.x) / 2.0f + displace * (Engine::Random::value() - 0.5f);
  mid.y = (startPos.y + destPos.y) / 2.0f + displace * (Engine::Random::value() - 0.5f);
  mid.z = startPos.z;
  CollectLinPos(startPos, mid, displace / 2.0f, depth + 1);
  CollectLinPos(mid, destPos, displace / 2.0f, depth + 1);
}

}  // namespace QZ
