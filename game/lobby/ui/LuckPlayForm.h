#pragma once

#include <any>

#include "engine/core/Object.h"
#include "engine/task/Task.h"
#include "engine/timer/Timer.h"
#include "game/lobby/LuckyManager.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class GameObject;
class SkeletonAnimation;
class Text;
}  // namespace Engine

namespace QZ::Main {

// Open argument of the Dezod 7 roll: the stake already taken.
struct LuckPlayFormData {
  int BetNum = 0;
};

// The Dezod 7 roll (form 10036): two skeletal dice, the result against the
// chosen outcome, the win claim or the pool's share of a loss.
class LuckPlayForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(LuckPlayForm)
  LuckPlayForm() = default;

  static constexpr float CloseSeconds = 3.0f;

  // The faces (first die, second die) of a roll: while no roll has been
  // made they are fixed so that the chosen outcome wins; else drawn.
  static std::pair<int, int> DrawFaces(int playCount, BigSamll outcome);

  void OnCloseClick();
  void RefreshUI();
  void RefreshTextUI() override { RefreshUI(); }
  Engine::Task Play1();
  Engine::Task Play2();
  void Complete();
  void GetReward();

  Engine::Ref<Engine::Button> Back_Button;
  Engine::Ref<Engine::GameObject> WinNode;
  Engine::Ref<Engine::GameObject> LoseNode;
  Engine::Ref<Engine::Text> WinText;
  Engine::Ref<Engine::Text> LoseText;
  Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation1;
  Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation2;
  bool Run = false;
  LuckPlayFormData Data;
  int Index1 = 0;
  int Index2 = 0;
  Engine::Timer timer;

 protected:
  LuckPlayForm(const LuckPlayForm& other) : MyVQXUGuiForm(other) {}
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

 private:
  void ShowResultPanel(const Engine::Ref<Engine::GameObject>& shown, const Engine::Ref<Engine::GameObject>& hidden);
};

}  // namespace QZ::Main
