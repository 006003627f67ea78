#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/economy/AssetType.h"

namespace QZ::Main {

// The parameters of one reward fly effect and the open argument of its form.
struct AssetEffectData {
  int Count = 0;  // icons
  Engine::Vector3 Start;
  Engine::Vector3 End;
  float EndScale = 1.0f;
  float Duration = 0.35f;  // flight of one icon, seconds
  Engine::Vector3 EulerAngles;
  std::function<void()> Complete;  // once, when the last icon lands (or at once without a target)
  QZ::Main::AssetType AssetType = QZ::Main::AssetType::None;
  int assetRequstId = 0;
  bool GotoLocal = false;

  AssetEffectData() = default;
  // Icon count from the amount; end at the type's target (or `endPoint`),
  // start at `startPoint`, else the manager's start point, else the origin.
  AssetEffectData(QZ::Main::AssetType type, double offsetNum, int requestId, bool gotoLocal,
                  std::function<void()> complete, Engine::Ref<Engine::Transform> startPoint = nullptr,
                  Engine::Ref<Engine::Transform> endPoint = nullptr);
};

}  // namespace QZ::Main
