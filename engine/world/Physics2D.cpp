/*
 * Finds the colliders under a point, filtered by layer and sorted by z. The single-hit queries
 * build on OverlapPointAll: OverlapPoint takes the smallest z, OverlapPointTopmost the hit drawn
 * last.
 */
#include "engine/world/Physics2D.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/Transform.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Renderer.h"
#include "engine/world/WorldQuery.h"

namespace Engine::Physics2D {

std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask) {
  std::vector<Collider2D*> hits = WorldQuery::ActiveComponents<Collider2D>();
  std::erase_if(hits, [&](const Collider2D* c) {
    const bool onMask = (layerMask & (1 << (c->gameObject()->layer() & 31))) != 0;
    // The shape test comes last, so filtered colliders skip its transform work.
    return !c->enabled() || !onMask || !c->OverlapPoint(point);
  });
  std::stable_sort(hits.begin(), hits.end(), [](const Collider2D* a, const Collider2D* b) {
    return a->transform()->position().z < b->transform()->position().z;
  });
  return hits;
}

Collider2D* OverlapPoint(Vector2 point, int layerMask) {
  const std::vector<Collider2D*> hits = OverlapPointAll(point, layerMask);
  return hits.empty() ? nullptr : hits.front();
}

Collider2D* OverlapPointTopmost(Vector2 point, int layerMask) {
  const std::vector<Collider2D*> hits = OverlapPointAll(point, layerMask);
  // One hit or none needs no draw order, which saves building the list.
  if (hits.size() < 2) return hits.empty() ? nullptr : hits.front();

  std::unordered_map<const Renderer*, int> drawIndex;
  const std::vector<Renderer*> drawn = Renderer::VisibleInDrawOrder();
  for (size_t i = 0; i < drawn.size(); ++i) drawIndex[drawn[i]] = static_cast<int>(i);

  Collider2D* best = nullptr;
  // Below the -1 of a hit without visible renderers, so such a hit can still win.
  int bestIndex = -2;
  for (Collider2D* hit : hits) {
    int index = -1;
    for (const Renderer* r : hit->GetComponentsInChildren<Renderer>()) {
      const auto it = drawIndex.find(r);
      if (it != drawIndex.end()) index = std::max(index, it->second);
    }
    // A hit counts by its highest renderer: indices 2 and 5 beat a lone 4. The strict comparison
    // leaves ties to the earlier hit, the one with no greater z.
    if (index > bestIndex) {
      best = hit;
      bestIndex = index;
    }
  }
  return best;
}

}  // namespace Engine::Physics2D
