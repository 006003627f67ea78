#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/economy/AssetEffectData.h"
#include "game/startup/RunScopedInstance.h"

namespace QZ::Main {

// The targets of the reward fly effect and its start: an effect whose
// target is missing or hidden completes at once, so the offset it carries
// is applied without icons; otherwise the effect form (10006) plays it.
class AssetEffectManager : public RunScopedInstance<AssetEffectManager> {
 public:
  Engine::Ref<Engine::Transform> StartTransform;
  Engine::Ref<Engine::Transform> EndTransform_HB;   // red packets: the top bar's icon
  Engine::Ref<Engine::Transform> EndTransform_YB;   // ingots
  Engine::Ref<Engine::Transform> EndTransform_Box;  // treasure boxes

  // Icons for an amount: 1 for a box; 3 to 8 by the amount's cash value,
  // the amount over the exchange rate of its platform asset ("红包", "元宝").
  int CoinCount(AssetType type, double money, bool gotoLocal) const;
  // Plays the effect; without a shown target, or without a form system, the
  // completion runs at once. The completion runs once whatever happens.
  void ShowAssetEffect(AssetEffectData assetEffectData);
  // Builds the effect from the start point (no end point) and opens the
  // form without the target test.
  void ShowAssetEffect(AssetType type, double money, int requestid, bool gotoLocal, std::function<void()> complet,
                       Engine::Ref<Engine::Transform> startT);

  // A Bezier curve through its control points (x and y; z 0) sampled at
  // t = 0, step, 2 step ... up to 1, and the last control point.
  static std::vector<Engine::Vector3> draw_bezier_curves(const std::vector<Engine::Vector3>& points, float step);
  static Engine::Vector3 bezier_interpolation_func(float t, const std::vector<Engine::Vector3>& points, int count);
  // C(n, 0) ... C(n, k - 1), one row of Pascal's triangle.
  static std::vector<double> calc_combination_number(int n, int k);

  // The target of a type (null for types without one).
  Engine::Ref<Engine::Transform> TargetOf(AssetType type) const;

 protected:
  AssetEffectManager() = default;
};

}  // namespace QZ::Main
