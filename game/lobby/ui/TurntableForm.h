#pragma once

#include <any>
#include <array>
#include <optional>

#include "engine/core/Object.h"
#include "engine/timer/Timer.h"
#include "engine/tween/Tween.h"
#include "game/economy/AssetFormData.h"
#include "game/lobby/TurntableManager.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace QZ::Main {

class SpriteAnimation;

// The lucky wheel (form 10013): draws a slot, spins the disc onto it, pays
// the slot and plays the upgrade to the next round's slots.
class TurntableForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(TurntableForm)
  TurntableForm() = default;

  static constexpr int SlotCount = QZTurntableInfo::kSlotsPerWheel;
  static constexpr float TurnSeconds = 5.32f;
  // How far a slot's "+N" floats up, in layout units (LayoutUnits), and for how long.
  static constexpr float IncreaseRise = 0.3f;
  static constexpr float IncreaseRiseSeconds = 1.3f;

  // The slot (1 to 8) whose band of the running rate sum holds `v`, bands
  // closed below and open above, the last band closed at both ends; 0 when
  // `v` lies above every band.
  static int DrawSlot(const TurntableManager::Round& slots, float v);

  void OnLuckdrawClick();
  void OnCloseClick();
  void TurnRound(int luckDrawIndex);
  void startTurnTable(int index);
  void InitData(bool isPlayEffect);
  void SetTurnTableInfo(const TurntableManager::Round& hFTurntableInfos);
  void RefreshUI();
  void RefreshTextUI() override { RefreshUI(); }

  TurntableFormData Data;
  std::optional<AssetFormData> formData;
  bool isTrun = false;
  bool isClickBtn = false;
  const QZTurntableInfo* curInfo = nullptr;
  Engine::Timer FreeTimeTimer;

 protected:
  TurntableForm(const TurntableForm& other) : MyVQXUGuiForm(other) {}
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void OnUIChange(const void* sender, const Framework::GameEventArgs& e) override;

 private:
  void OnTurnEnd(int index);
  void PayOut(int index);
  void FreeTimeTick();
  void PlayUpgrade();
  // The "+N" float of slot i (1 to 8) from the previous to the current row.
  bool ShowIncrease(int slot);

  Engine::Ref<Engine::Transform> Content;
  Engine::Ref<Engine::Text> TitleText;
  Engine::Ref<Engine::Text> LuckdrawText;
  Engine::Ref<Engine::GameObject> LuckdrawAd;
  Engine::Ref<Engine::GameObject> FreeTip;
  Engine::Ref<Engine::Text> FreeTipText;
  Engine::Ref<Engine::Text> FreeTipTime;
  Engine::Ref<Engine::GameObject> CloseBtn;
  Engine::Ref<SpriteAnimation> RimLights;
  Engine::Ref<Engine::Transform> PointerLight;
  Engine::Ref<Engine::Transform> EffectLayer;
  Engine::Ref<Engine::GameObject> Hammer;
  Engine::Ref<Engine::Transform> MsgTip;
  Engine::Ref<Engine::Text> MsgTipText;
  std::array<Engine::Ref<Engine::Text>, SlotCount> SlotTexts{};
  std::array<Engine::Ref<Engine::Image>, SlotCount> SlotIcons{};
  std::array<Engine::Ref<Engine::Text>, SlotCount> IncreaseTexts{};
  Engine::Tween turnTween_;
  Engine::Timer closeShowTimer_;
};

}  // namespace QZ::Main
