#pragma once

#include <any>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace QZ::Main {

// After a match with a bet that earned the player nothing: shows the lost
// stake and gives it back ("GiveBack") behind a rewarded advert.
class AssetLostForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(AssetLostForm)
  AssetLostForm() = default;

  static constexpr int OpenSound = 28;

  // One player's stake: the match's pot over its players, remainder
  // dropped; 0 for a match without players.
  static int LostStake(int betMoney, int playerNum);

  void OnAdGetClick();

 protected:
  AssetLostForm(const AssetLostForm& other) : MyVQXUGuiForm(other) {}

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void RefreshTextUI() override;

 private:
  static int CurrentStake();
  void StopTweens();

  Engine::Ref<Engine::Text> MoneyText;
  Engine::Ref<Engine::Button> AdGetBtn;
  Engine::Ref<Engine::Text> AdGetText;
  Engine::Ref<Engine::Image> AdGetIcon;
  Engine::Ref<Engine::Button> CancelBtn;
  Engine::Ref<Engine::Text> CancelText;
  Engine::Ref<Engine::Transform> HandIcon;
  Engine::Ref<Engine::Text> ContentText;
  Engine::Ref<Engine::Image> TitleIcon;
  Engine::Tween buttonTween_;
  Engine::Tween handTween_;
};

}  // namespace QZ::Main
