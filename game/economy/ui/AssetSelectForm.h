#pragma once

#include <any>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "game/economy/AssetFormData.h"
#include "game/economy/AssetSelectFormData.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace QZ::Main {

// The reward choice dialog (form 10015): a damped normal reward, or behind a
// rewarded advert the reward of the advert mission, which the receive dialog
// then shows. In the first-run tutorial, before the advert mission was ever
// done, the advert button is guided and claims without an advert.
class AssetSelectForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(AssetSelectForm)
  AssetSelectForm() = default;

  static constexpr int OpenSoundId = 28;

  void OnNormalGetClick();
  void OnAdGetClick();
  void RefreshTextUI() override;

  const std::optional<AssetFormData>& NormalClaim() const { return mAssetFormData; }
  const std::optional<AssetFormData>& AdClaim() const { return mAssetFormDataByAd; }
  const std::string& AdSceneId() const { return adsceneId; }

 protected:
  AssetSelectForm(const AssetSelectForm& other) : MyVQXUGuiForm(other) {}

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

 private:
  bool AdBadgeShown() const;
  void ClaimByAd(const std::string& tid, bool paidByAdvert);

  Engine::Ref<Engine::Image> RewardIcon;
  Engine::Ref<Engine::Text> Text_Amount;
  Engine::Ref<Engine::Button> Btn_AdGet;
  Engine::Ref<Engine::Text> Text_AdGet;
  Engine::Ref<Engine::GameObject> ADIcon;
  Engine::Ref<Engine::Button> Btn_NormalGet;
  Engine::Ref<Engine::Text> Text_NormalGet;
  Engine::Ref<Engine::Transform> HandIcon;
  Engine::Ref<Engine::Text> Text_Title;
  Engine::Ref<Engine::Image> TitleIcon;
  Engine::Ref<Engine::Transform> EffectLight;
  AssetSelectFormData formData;
  std::optional<AssetFormData> mAssetFormData;
  std::optional<AssetFormData> mAssetFormDataByAd;
  std::string adsceneId;
};

}  // namespace QZ::Main
