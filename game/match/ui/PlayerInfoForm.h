#pragma once

#include <any>

#include "engine/core/Object.h"
#include "game/startup/ui/MyVQXUGuiForm.h"
#include "game/startup/ui/UIFormId.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Framework {
class GameEventArgs;
}

namespace QZ::Main {

struct AssetOffset;

// The bar on top of the lobby, the match screen and the Dezod 7 screen: the
// player's head and level, the local balances with a pop when they grow,
// boxes and props held, and the profile, cash-out, settings and exit
// buttons. Its layout follows the screen below it (PlayeFormButtonShow).
class PlayerInfoForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(PlayerInfoForm)
  PlayerInfoForm() = default;

  static constexpr int TopSortingOrder = 14999;
  static constexpr float HitRise = 0.2f;  // in layout units (LayoutUnits)
  static constexpr float HitTime = 1.0f;

  // Published for the fly effects and other screens.
  static Engine::Ref<Engine::Transform> HongBaoTransform;
  static Engine::Ref<Engine::Transform> YuanBaoTransform;
  static Engine::Ref<Engine::Transform> SavePotTransform;
  static Engine::Ref<Engine::Transform> BoxTransform;

  void ButtonShow(QZ::Main::UIFormId formId);
  void RefreshUI();
  void RefreshAsset(const AssetOffset* offset);
  void LevelUp();
  void ReloadHeadImage();
  void RefreshTextUI() override;
  void OnUIChange(const void* sender, const Framework::GameEventArgs& e) override;

  void OnPresonCenterClick();
  void OnGetCashClick();
  void OnSetClick();
  void OnExitLuckyClick();
  void OnExitGameClick();

  bool canResult = false;

 protected:
  PlayerInfoForm(const PlayerInfoForm& other) : MyVQXUGuiForm(other) {}

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

 private:
  void OnGameStateChange(const void* sender, const Framework::GameEventArgs& e);
  void PopHit(const Engine::Ref<Engine::Text>& hit, const Engine::Ref<Engine::Text>& balance, double amount);

  Engine::Ref<Engine::GameObject> Top1;
  Engine::Ref<Engine::GameObject> Top2;
  Engine::Ref<Engine::Image> Image_Head;
  Engine::Ref<Engine::Text> Text_Level;
  Engine::Ref<Engine::Text> Text_YuanBao;
  Engine::Ref<Engine::Text> Text_YuanBaoHit;
  Engine::Ref<Engine::Text> Text_GetCash;
  Engine::Ref<Engine::GameObject> Btn_Set;
  Engine::Ref<Engine::GameObject> Btn_ExitLucky;
  Engine::Ref<Engine::GameObject> Btn_ExitGame;
  Engine::Ref<Engine::Text> Box_Text;
  Engine::Ref<Engine::Text> LuckyLudo_Text;
  Engine::Ref<Engine::Text> Shield_Text;
  Engine::Ref<Engine::GameObject> HBLayer;
  Engine::Ref<Engine::Text> Text_HongBao;
  Engine::Ref<Engine::Text> Text_HongBaoHit;
  Engine::Ref<Engine::Transform> GameHBPos;
  Engine::Ref<Engine::Transform> HomeHBPos;
  bool subscribed_ = false;
};

}  // namespace QZ::Main
