#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/timer/Timer.h"
#include "engine/tween/Tween.h"
#include "game/economy/AssetFormData.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class GameObject;
class Image;
class Material;
class Text;
class Texture;
}  // namespace Engine

namespace QZ::Main {

// Offered when one of the player's pieces reaches home: a damped red-packet
// amount and a multiplier wheel that a rewarded advert spins (for free and
// guided in the first-run tutorial). The amount times the wheel's
// multiplier is then claimed; closing without a spin gives it up.
class ChessFinishRewardForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(ChessFinishRewardForm)
  ChessFinishRewardForm() = default;

  static constexpr float RollTime = 6.0f;
  static constexpr float TickDistance = 0.1f;
  static constexpr float ClaimDelay = 0.8f;

  void OnAdGetClick();
  void StartRoll();
  void OnRollFinish();
  void RefreshTextUI() override;

  bool IsRolling() const { return isRolling; }
  int Times() const { return times; }
  Engine::Vector2 WheelOffset() const;
  // The claim record of this arrival; after a spin it holds the multiplied
  // amount the reward pipeline pays.
  const std::optional<AssetFormData>& Claim() const { return assetFormData; }

  // Template assets.
  Engine::Texture* RollTexture = nullptr;
  Engine::Material* RollMaterial = nullptr;

 protected:
  ChessFinishRewardForm(const ChessFinishRewardForm& other)
      : MyVQXUGuiForm(other), RollTexture(other.RollTexture), RollMaterial(other.RollMaterial) {}

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void OnCloseButton();

 private:
  std::unique_ptr<Engine::Material> imgMaterial;
  Engine::Vector2 rollOffset;
  bool isRolling = false;
  int times = 1;
  std::string tid;
  std::optional<AssetFormData> assetFormData;
  Engine::Tween rollTween_;
  Engine::Timer claimTimer_;
  Engine::Ref<Engine::Text> Text_Reward;
  Engine::Ref<Engine::Text> Text_Intro;
  Engine::Ref<Engine::Text> Text_Title;
  Engine::Ref<Engine::Text> Text_AdGet;
  Engine::Ref<Engine::GameObject> AdIcon;
};

}  // namespace QZ::Main
