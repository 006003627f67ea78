#pragma once

#include <any>

#include "engine/core/Object.h"
#include "game/economy/AssetFormData.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace QZ::Main {

// The receive dialog (form 10014): shows a claim already booked; its button
// flies the pending amount of the claim's request to the balance.
class AssetReceiveForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(AssetReceiveForm)
  AssetReceiveForm() = default;

  static constexpr int OpenSoundId = 9;

  void OnReveiveClick();
  void RefreshTextUI() override;

  const AssetOffset& PendingOffset() const { return assetOffset; }

 protected:
  AssetReceiveForm(const AssetReceiveForm& other) : MyVQXUGuiForm(other) {}

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

 private:
  Engine::Ref<Engine::Image> RewardIcon;
  Engine::Ref<Engine::Text> Text_Amount;
  Engine::Ref<Engine::Button> Btn_Receive;
  Engine::Ref<Engine::Text> Text_Receive;
  Engine::Ref<Engine::Transform> EffectLight;
  AssetReceiveFormData formData;
  AssetOffset assetOffset;
};

}  // namespace QZ::Main
