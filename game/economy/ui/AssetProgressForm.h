#pragma once

#include <any>
#include <string>

#include "engine/core/Object.h"
#include "engine/timer/Timer.h"
#include "engine/tween/Tween.h"
#include "game/platform/QZNormalStrategyWithdrawTaskData.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace QZ::Main {

// The progress booster after a reward: how far the local red-packet total
// is from the cash-out tier of the player's country, and a rewarded advert
// that pushes it forward with a damped "ProgressAdd" claim. The first
// opening during the tutorial boosts for free and cannot be declined.
class AssetProgressForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(AssetProgressForm)
  AssetProgressForm() = default;

  static constexpr float FillSeconds = 0.6f;
  static constexpr float CloseDelay = 0.6f;
  static constexpr float NativeAdHeight = 200.0f;

  // Openings since the process started.
  static inline int openTimes = 0;

  // "9,500/20k" below 10000, "12k/20k" from there on ("N0" numbers).
  static std::string ProgressText(double value, double cost);
  // "20k".
  static std::string TargetText(double cost);
  // The withdraw task of the country's tier on the local account: Indonesia
  // "Redwithdraw02", India "Redwithdraw03", every other "Redwithdraw04".
  static const QZNormalStrategyWithdrawTaskData* TierTask();

  void OnSpeedUpClick();
  void OnCloseClick();
  void SpeedUpProgress(const std::string& tid);
  bool IsPlayAiming() const { return mPlayAiming; }

 protected:
  AssetProgressForm(const AssetProgressForm& other) : MyVQXUGuiForm(other) {}

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void OnOpenDoAnimationEndEvent(const std::any& userData) override;
  void RefreshTextUI() override;

 private:
  bool FreeTutorialBoost() const;
  // Texts and fill for `value`. Without a tier task whose cost is above 0
  // the texts are blank and the bar keeps its fill: nothing divides by a
  // missing cost.
  void ShowProgress(double value);
  void PlayFill();

  Engine::Ref<Engine::Transform> Content;
  Engine::Ref<Engine::Text> Text_Title;
  Engine::Ref<Engine::Text> Text_Target;
  Engine::Ref<Engine::Text> Text_Progress;
  Engine::Ref<Engine::Image> MoneySlider;
  Engine::Ref<Engine::Button> Btn_SpeedUp;
  Engine::Ref<Engine::GameObject> AdIcon;
  Engine::Ref<Engine::Text> Text_SpeedUp;
  Engine::Ref<Engine::Button> Btn_Close;
  bool mPlayAiming = false;
  Engine::Timer closeTimer;
  Engine::Tween fillTween_;
};

}  // namespace QZ::Main
