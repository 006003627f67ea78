#pragma once

#include <any>
#include <string>

#include "engine/core/Object.h"
#include "engine/timer/Timer.h"
#include "engine/tween/Tween.h"
#include "game/match/GameMode.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class SkeletonAnimation;
class Text;
class Transform;
}  // namespace Engine

namespace QZ::Main {

class RedPoint;

// The lobby (form 10001): opens every match mode and side feature by form
// id, and shows the withdraw target with its progress, the entries' badges,
// the online red packet, the treasure-box countdown and the "New" labels of
// newly unlocked modes.
class HomeForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(HomeForm)
  HomeForm() = default;

  void RefreshUI();
  void RefreshOnLine();
  // Settings: the player information bar above the lobby has the button.
  void OnSetClick();
  void OnSavePotClick();
  void OnTurntableClick();
  void OnOnLineClick();
  void OnShareClick();
  void OnGetCashDailyClick();
  // One tap on the click red packet: its punch, its sound of six in turn,
  // the six-tap bar and now and then an interstitial advert.
  void OnDianjihongbaoClick();
  // Opens the floating bubble a second from now, in a small rectangle above
  // the bubble point; from then on the bubble keeps itself going.
  void InitBubbleRedPacket();
  // The tutorial step on the Quick button; its click ends the step.
  void GuideInQuick();
  // What the prop offer before a stage match runs: the current stage row's match.
  void StartStageGame();

  // The withdraw target's amount text: "{0}K" in thousands above 10000.
  static std::string WithdrawAmountText(double amount);
  // The bar's fill for a balance towards a cost, kept within 0 to 1 (0
  // without a cost).
  static float WithdrawFill(double balance, double cost);

  // The click red packet's widgets, supplied by the template.
  Engine::Ref<Engine::Button> Btn_ClickRP;
  Engine::Ref<Engine::Image> Image_Click;
  Engine::Ref<Engine::GameObject> ClickRPFinger;
  Engine::Ref<Engine::Image> iamge_ClickSlider;

 protected:
  HomeForm(const HomeForm& other)
      : MyVQXUGuiForm(other),
        Btn_ClickRP(other.Btn_ClickRP),
        Image_Click(other.Image_Click),
        ClickRPFinger(other.ClickRPFinger),
        iamge_ClickSlider(other.iamge_ClickSlider) {}
  void RemapRefs(const Engine::CloneMap& map) override;

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void RefreshTextUI() override;
  void OnUIChange(const void* sender, const Framework::GameEventArgs& e) override;

 private:
  void BindButtons();
  void RefreshAsset();
  void RefreshTaskRedPoint();
  void RefreshSignRedPoint();
  void RefreshFastWithdrawalRedPoint();
  // "animation" on track 0 of the shown online red packet icon.
  void SetOnLineAnimation(bool loop);
  void RefreshTreasureBox();
  void RefreshTreasureBoxTime();
  void StopTreasureBoxShake();

  void OnWithdrawClick();
  void OnLuckyClick();
  void OnJifenQiangClick();
  void OnKuaiTixianClick();
  void OnSignClick();
  void OnTaskClick();
  void OnAchieveClick();
  void OnTreasureBoxClick();
  void OnLocalClick();
  void OnStageClick();
  void OnGetOnline();
  // Quick, Online and Collect: lock, then network, then the team choice.
  void OnOnlineModeClick(GameMode mode);
  void RefreshClickSlider();

  float mHandShowTime = 0.0f;
  Engine::Tween HandTweener;
  Engine::Timer TreasureBoxTimer;
  bool hasAim = false;
  int time = 0;
  Engine::Tween tween_Dianji;
  int ClickRPTimes = 0;
  bool mIsInQuickGuide = false;

  Engine::Ref<Engine::Button> Btn_SavePot, Btn_Withdraw, Btn_GetCashDaily, Btn_Luck7, Btn_Jifen, Btn_KuaiTixian,
      Btn_Sign, Btn_Task, Btn_Achieve, SlotButton, Btn_Share, Btn_TurnTable, Btn_OnLineRdp, Btn_TreasureBox, Btn_Local,
      Btn_Quick, Btn_Stage, Btn_Matching, Btn_Lucky, Btn_Collect;
  Engine::Ref<Engine::Text> Text_Cash, Text_Progress, JifenText, KuaiTixianText;
  Engine::Ref<Engine::Image> WithdrawProgressFG;
  Engine::Ref<Engine::GameObject> Hand;
  Engine::Ref<RedPoint> KuaiTixianRedPoint, SignRedPoint, TaskRedPoint, AchieveRedPoint, OnLineRdpRedPoint,
      TreasureBoxRedPoint;
  Engine::Ref<Engine::Text> Text_Sign, Text_Task, Text_Achieve, Text_TurnTable, Text_OnLineRdp, Text_Local, Text_Quick,
      Text_Stage, Text_Matching, Text_Lucky, Text_Collect;
  Engine::Ref<Engine::Text> OnLineRdpTime, TreasureBoxText;
  // The shown one of the online red packet's two icons.
  Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation_OnLine;
  Engine::Ref<Engine::Image> TreasureBoxIcon;
  Engine::Ref<Engine::Text> Text_NextReward, Text_RewardNum;
  Engine::Ref<Engine::Image> MoneyIcon;
  Engine::Ref<Engine::Text> Text_MatchingNew, Text_CollectNew, Text_StageNew;
};

}  // namespace QZ::Main
