#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "game/lobby/LuckyManager.h"

namespace Engine {
class Image;
class Text;
class Toggle;
}  // namespace Engine

namespace QZ::Main {

// One outcome toggle of the Dezod 7 bet screen: its texts, and the win for
// the current stake on its outcome.
class LuckySelectToggle : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(LuckySelectToggle)
  LuckySelectToggle() = default;

  Engine::Ref<Engine::Toggle> Select_Toggle;
  Engine::Ref<Engine::Text> Title_Text;
  Engine::Ref<Engine::Text> Describle_Text;
  Engine::Ref<Engine::Text> Win_Text;
  Engine::Ref<Engine::Image> Coin_Image;
  Engine::Ref<Engine::Text> Coin_Text;
  std::function<void(bool, LuckySelectToggle*)> OnValueChange;
  BigSamll Type = BigSamll::None;

  void Init(BigSamll value, std::function<void(bool, LuckySelectToggle*)> change);
  void Refresh(int Bet);

 protected:
  LuckySelectToggle(const LuckySelectToggle& other) = default;
  void Awake() override;
};

// One row of the Dezod 7 rules: an outcome's range, win and coins.
class RuleNode : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(RuleNode)
  RuleNode() = default;

  Engine::Ref<Engine::Text> Title_Text;
  Engine::Ref<Engine::Text> Win_Text;
  Engine::Ref<Engine::Image> Coin1_Image;
  Engine::Ref<Engine::Text> Coin_Text;
  Engine::Ref<Engine::Image> Coin2_Image;
  int Type = 0;  // 1 below 7, 2 exactly 7, 3 above 7

  void RefreshUI();

 protected:
  RuleNode(const RuleNode& other) = default;
};

}  // namespace QZ::Main
