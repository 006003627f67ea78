#pragma once

#include <any>
#include <array>

#include "engine/core/Object.h"
#include "engine/timer/Timer.h"
#include "game/lobby/LuckyManager.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace QZ::Main {

class LuckySelectToggle;
class RedPoint;

// The Dezod 7 bet screen (form 10034): outcome, stake, start, prize pool,
// the last nine sums and a three-step guide.
class LuckyForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(LuckyForm)
  LuckyForm() = default;

  static constexpr int RecordCount = 9;

  void OnGuideClick();
  void OnRuleClick();
  void OnBackClick();
  void OnRemoveClick();
  void OnAddClick();
  void OnDoubleClick();
  void OnPrizePoolClick();
  void OnStartGameClick();
  void OnSelectOptionChange(bool b, LuckySelectToggle* toggleItem);
  void OnRenderItem(int index, Engine::Transform* item);
  void RefreshUI();
  void RefreshPrizePool();
  void RefreshRecord();
  void RefreshTextUI() override { RefreshUI(); }

  int guideIndex = 1;
  std::array<Engine::Ref<Engine::Text>, RecordCount> Records{};
  Engine::Timer BoxTimer;

 protected:
  LuckyForm(const LuckyForm& other) : MyVQXUGuiForm(other) {}
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void OnUIChange(const void* sender, const Framework::GameEventArgs& e) override;

 private:
  // Ends a running guide: the overlay closes and the screen forgets its step.
  void EndGuide();
  // Button sound; moves the guide on when it stands at `step`.
  void StakeButtonPressed();
  void RefreshStake();
  void Punch();

  std::array<Engine::Ref<LuckySelectToggle>, 3> Toggles{};
  Engine::Ref<Engine::Text> TitleText;
  Engine::Ref<Engine::GameObject> FreeCoinNode;
  Engine::Ref<Engine::Image> StakeIcon;
  Engine::Ref<Engine::Text> StakeText;
  Engine::Ref<Engine::Transform> PoolButton;
  Engine::Ref<RedPoint> PoolBadge;
  Engine::Ref<Engine::Image> PoolBar;
  Engine::Ref<Engine::Text> PoolText;
};

}  // namespace QZ::Main
