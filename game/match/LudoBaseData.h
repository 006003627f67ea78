#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace QZ::Main {

// One team base of a board template ("Bases/Base_<team>"): the four waiting
// slots of the team's pieces ("StartPos/0" to "StartPos/3"), in slot order.
class LudoBaseData : public Engine::Component {
 public:
  ENGINE_CLONEABLE(LudoBaseData)
  LudoBaseData() = default;

  std::vector<Engine::Ref<Engine::Transform>> BaseStartPos;

  void RemapRefs(const Engine::CloneMap& map) override;

 protected:
  LudoBaseData(const LudoBaseData& other) = default;
};

}  // namespace QZ::Main
