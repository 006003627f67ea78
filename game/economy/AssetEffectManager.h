#pragma once

#include "engine/core/Object.h"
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

  // Icons for an amount: 1 for a box; 3 to 8 by the amount over its exchange rate.
  int CoinCount(AssetType type, double money, bool gotoLocal) const;
  void ShowAssetEffect(AssetEffectData assetEffectData);

  // The target of a type (null for types without one).
  Engine::Ref<Engine::Transform> TargetOf(AssetType type) const;

 protected:
  AssetEffectManager() = default;
};

}  // namespace QZ::Main
