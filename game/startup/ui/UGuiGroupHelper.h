#pragma once

#include "engine/core/Object.h"
#include "framework/ui/UIGroupHelperBase.h"

namespace Engine {
class Canvas;
}

namespace QZ::Main {

// The game's helper of one UI group: the group's canvas sorts at
// 5000 x group depth, and the group's rect fills its parent.
class UGuiGroupHelper : public Framework::UIGroupHelperBase {
 public:
  static constexpr int DepthFactor = 5000;

  UGuiGroupHelper() = default;
  ENGINE_CLONEABLE(UGuiGroupHelper)

  void SetDepth(int depth) override;
  int Depth() const { return m_Depth; }

 protected:
  UGuiGroupHelper(const UGuiGroupHelper& other) = default;
  void Awake() override;
  void Start() override;

 private:
  Engine::Canvas* CachedCanvas();

  int m_Depth = 0;
  Engine::Ref<Engine::Canvas> m_CachedCanvas;
};

}  // namespace QZ::Main
