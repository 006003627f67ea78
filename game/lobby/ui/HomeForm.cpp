/*
 * Drives the lobby screen by reading state from the game's singleton managers and writing it to
 * widgets that OnInit looks up by path. OnOpen refreshes the whole screen; after that OnUIChange
 * maps UI change events to the refreshes they concern, so a refresh has to be repeatable while the
 * form is open. The hand's swing, the treasure-box timer and the box's shake run on their own
 * between refreshes, and OnClose stops them. Fixed labels are written separately, in
 * RefreshTextUI. The bubble and the Quick guide are forms of their own, for which this one only
 * works out positions before opening them.
 */
#include "game/lobby/ui/HomeForm.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/SkeletonAnimation.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/utility/TimeSpan.h"
#include "game/economy/AssetManager.h"
#include "game/economy/FastWithdrawalManager.h"
#include "game/economy/GetCashManager.h"
#include "game/economy/TaskManager.h"
#include "game/lobby/GuideManager.h"
#include "game/lobby/OnLineManager.h"
#include "game/lobby/RedPoint.h"
#include "game/lobby/SignManager.h"
#include "game/lobby/TreasureBoxManager.h"
#include "game/lobby/ui/BubbleForm.h"
#include "game/match/GameDataManager.h"
#include "game/match/ui/FormFind.h"
#include "game/startup/GameEntry.h"
#include "game/startup/GlobalLogicManager.h"
#include "game/startup/RegionInfoManager.h"
#include "game/startup/UIChange.h"
#include "game/startup/localization/ArabicFixer.h"
#include "game/startup/ui/GameForms.h"
#include "game/startup/ui/LayoutUnits.h"
#include "game/startup/ui/UIChangeEventArgs.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/log/QZDebug.h"
#include "runtime/ui/UIUtils.h"
#include "runtime/util/QZString.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;
using FormFind::SetActive;

namespace {

constexpr float kHandAngle = 20.0f;
constexpr float kHandSwingTime = 0.4f;
constexpr float kHandShowSeconds = 10.0f;
constexpr const char* kOnLineAnimation = "animation";

// Skips a label that is not set, so the refresh methods can write to their labels without testing
// each one.
void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetKey(const Engine::Ref<Engine::Text>& label, const std::string& key) { SetText(label, GetString(key)); }

// The text of a key whose "\n" (written out) become line breaks; the breaks
// are made before right-to-left shaping, which would turn the pair around.
std::string MultiLine(const std::string& key) {
  // Without a localization component the label shows "<NoKey>" and the key, which makes the gap
  // visible on screen.
  const Framework::LocalizationComponent* localization = GameEntryBase::Localization();
  const std::string raw = localization == nullptr ? "<NoKey>" + key : localization->GetString(key);
  std::string text;
  text.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    // Only a backslash directly followed by 'n' is replaced, and the extra ++i steps over the 'n':
    // the four characters a, \, n, b become a, line break, b. A backslash at the very end or
    // before another character is kept.
    if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == 'n') {
      text.push_back('\n');
      ++i;
    } else {
      text.push_back(raw[i]);
    }
  }
  return LocalizationManager::Instance().IsRightToLeft() ? ArabicFixer::Fix(text) : text;
}

// Lets callers read a mode that has no data yet as a default GameModeData, without a test at each
// use. The result refers either to the shared default or into the caller's optional, so it must
// not outlive that optional.
const GameModeData& ModeData(const std::optional<GameModeData>& data) {
  static const GameModeData none;
  return data ? *data : none;
}

}  // namespace

std::string HomeForm::WithdrawAmountText(double amount) {
  // The test is strict, so exactly 10000 is still written out in full, while 25000 becomes "25K".
  if (amount > 10000) return QZString::Format("{0}K", QZString::Format("{0:N0}", amount / 1000));
  return QZString::Format("{0:N0}", amount);
}

float HomeForm::WithdrawFill(double balance, double cost) {
  // Written as a negated comparison so that a NaN cost is caught along with zero and negative
  // ones.
  if (!(cost > 0)) return 0.0f;
  const float fill = static_cast<float>(balance / cost);
  // A NaN balance gets past the cost test and std::clamp would hand it through, hence the separate
  // check. A balance of 30 towards a cost of 120 gives 0.25, and one above the cost stops at 1.
  return std::isnan(fill) ? 0.0f : std::clamp(fill, 0.0f, 1.0f);
}

// The copy constructor takes these four references over from the template, where they still point
// at the template's widgets; remapping moves them to the clone's own. A further template-supplied
// reference needs an entry both there and here. The widgets found by path need neither, as OnInit
// looks them up for each form.
void HomeForm::RemapRefs(const Engine::CloneMap& map) {
  MyVQXUGuiForm::RemapRefs(map);
  map.Remap(Btn_ClickRP);
  map.Remap(Image_Click);
  map.Remap(ClickRPFinger);
  map.Remap(iamge_ClickSlider);
}

void HomeForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  IsSubscriceUIChange = true;
  const Engine::Transform* root = transform();
  Btn_SavePot = Get<Engine::Button>(root, "Content/Top/Btn_SavePot");
  Btn_Withdraw = Get<Engine::Button>(root, "Content/MiddleLeft/Btn_Withdraw");
  Btn_GetCashDaily = Get<Engine::Button>(root, "Content/MiddleLeft/Btn_GetCashDaily");
  Btn_Luck7 = Get<Engine::Button>(root, "Content/MiddleLeft/Btn_Luck7");
  Btn_Jifen = Get<Engine::Button>(root, "Content/MiddleLeft/Btn_Jifen");
  Btn_KuaiTixian = Get<Engine::Button>(root, "Content/MiddleLeft/Btn_KuaiTixian");
  Btn_Sign = Get<Engine::Button>(root, "Content/MiddleRight/Btn_Sign");
  Btn_Task = Get<Engine::Button>(root, "Content/MiddleRight/Btn_Task");
  Btn_Achieve = Get<Engine::Button>(root, "Content/MiddleRight/Btn_Achieve");
  SlotButton = Get<Engine::Button>(root, "Content/MiddleRight/SlotButton");
  Btn_Share = Get<Engine::Button>(root, "Content/Buttom/Btn_Share");
  Btn_TurnTable = Get<Engine::Button>(root, "Content/Buttom/Btn_TurnTable");
  Btn_OnLineRdp = Get<Engine::Button>(root, "Content/Buttom/Btn_OnLineRdp");
  Btn_TreasureBox = Get<Engine::Button>(root, "Content/Buttom/Btn_Treasure_box");
  Btn_Local = Get<Engine::Button>(root, "Content/Center/Btn_Local");
  Btn_Quick = Get<Engine::Button>(root, "Content/Center/Btn_Quick");
  Btn_Stage = Get<Engine::Button>(root, "Content/Center/Btn_Stage");
  Btn_Matching = Get<Engine::Button>(root, "Content/Center/Btn_Matching");
  Btn_Lucky = Get<Engine::Button>(root, "Content/Center/Btn_Lucky");
  Btn_Collect = Get<Engine::Button>(root, "Content/Center/Btn_Collect");

  Text_Cash = Get<Engine::Text>(root, "Content/MiddleLeft/Btn_Withdraw/Text_Cash");
  WithdrawProgressFG = Get<Engine::Image>(root, "Content/MiddleLeft/Btn_Withdraw/ProgressBG/ProgressFG");
  Text_Progress = Get<Engine::Text>(root, "Content/MiddleLeft/Btn_Withdraw/ProgressBG/Text_Progress");
  Hand = Get<Engine::GameObject>(root, "Content/MiddleLeft/Btn_Jifen/Hand");
  JifenText = Get<Engine::Text>(root, "Content/MiddleLeft/Btn_Jifen/Text");
  KuaiTixianText = Get<Engine::Text>(root, "Content/MiddleLeft/Btn_KuaiTixian/Text");
  KuaiTixianRedPoint = Get<RedPoint>(root, "Content/MiddleLeft/Btn_KuaiTixian/RedPoint");
  SignRedPoint = Get<RedPoint>(root, "Content/MiddleRight/Btn_Sign/RedPoint");
  TaskRedPoint = Get<RedPoint>(root, "Content/MiddleRight/Btn_Task/RedPoint");
  AchieveRedPoint = Get<RedPoint>(root, "Content/MiddleRight/Btn_Achieve/RedPoint");
  OnLineRdpRedPoint = Get<RedPoint>(root, "Content/Buttom/Btn_OnLineRdp/RedPoint");
  TreasureBoxRedPoint = Get<RedPoint>(root, "Content/Buttom/Btn_Treasure_box/RedPoint");
  Text_Sign = Get<Engine::Text>(root, "Content/MiddleRight/Btn_Sign/Text");
  Text_Task = Get<Engine::Text>(root, "Content/MiddleRight/Btn_Task/Text");
  Text_Achieve = Get<Engine::Text>(root, "Content/MiddleRight/Btn_Achieve/Text");
  Text_TurnTable = Get<Engine::Text>(root, "Content/Buttom/Btn_TurnTable/Text");
  Text_OnLineRdp = Get<Engine::Text>(root, "Content/Buttom/Btn_OnLineRdp/Text");
  Text_Local = Get<Engine::Text>(root, "Content/Center/Btn_Local/Text");
  Text_Quick = Get<Engine::Text>(root, "Content/Center/Btn_Quick/Text");
  Text_Stage = Get<Engine::Text>(root, "Content/Center/Btn_Stage/Text");
  Text_Matching = Get<Engine::Text>(root, "Content/Center/Btn_Matching/Text");
  Text_Lucky = Get<Engine::Text>(root, "Content/Center/Btn_Lucky/Text");
  Text_Collect = Get<Engine::Text>(root, "Content/Center/Btn_Collect/Text");
  OnLineRdpTime = Get<Engine::Text>(root, "Content/Buttom/Btn_OnLineRdp/Time");
  TreasureBoxText = Get<Engine::Text>(root, "Content/Buttom/Btn_Treasure_box/TimeText");
  TreasureBoxIcon = Get<Engine::Image>(root, "Content/Buttom/Btn_Treasure_box/Icon");
  Text_NextReward = Get<Engine::Text>(root, "Content/Center/Btn_Stage/Intro/NextReward");
  Text_RewardNum = Get<Engine::Text>(root, "Content/Center/Btn_Stage/Intro/RewardNum");
  MoneyIcon = Get<Engine::Image>(root, "Content/Center/Btn_Stage/Intro/Image");
  Text_MatchingNew = Get<Engine::Text>(root, "Content/Center/Btn_Matching/New");
  Text_CollectNew = Get<Engine::Text>(root, "Content/Center/Btn_Collect/New");
  Text_StageNew = Get<Engine::Text>(root, "Content/Center/Btn_Stage/New");

  BindButtons();
  // The flow is read once here and settles three things for the life of the form: whether the
  // withdraw entry is shown, which currency icon the stage reward has, and which online red packet
  // icon is used.
  const bool native = GlobalLogicManager::Instance().IsNativeFlow();
  SetActive(Btn_Withdraw, !native);
  if (MoneyIcon) {
    const AssetManager& assets = AssetManager::Instance();
    UIUtils::ReplaceImageInAtlas(MoneyIcon.get(), native ? assets.GetQian2IconPath() : assets.GetQian1IconPath(),
                                 false);
  }
  const auto coinIcon = Get<Engine::SkeletonAnimation>(root, "Content/Buttom/Btn_OnLineRdp/CoinIcon");
  const auto moneyIcon = Get<Engine::SkeletonAnimation>(root, "Content/Buttom/Btn_OnLineRdp/MoneyIcon");
  SetActive(coinIcon, native);
  SetActive(moneyIcon, !native);
  // Only the icon left visible is remembered, so SetOnLineAnimation need not know about the flow.
  skeletonAnimation_OnLine = native ? coinIcon : moneyIcon;
}

void HomeForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  const QZConfigComponent* config = GameEntry::QZConfig();
  // The slot entry stays hidden unless the configuration exists and switches it on.
  SetActive(SlotButton, config != nullptr && config->CustomBool("IsOpenSlotTest"));
  RefreshUI();
  RefreshTaskRedPoint();
  RefreshOnLine();
  RefreshAsset();
  const bool jifen = RegionInfoManager::Instance().IsIDAndINNotNativeFlow();
  SetActive(Btn_Jifen, jifen);
  SetActive(Btn_KuaiTixian, false);
  if (jifen && Hand) {
    // The swing starts at -20 degrees and yoyos to +20 without end. The previous tween is killed
    // first because the form can be opened repeatedly, and two endless tweens would fight over the
    // same rotation.
    Hand->transform()->SetLocalEulerAngles(Engine::Vector3(0, 0, -kHandAngle));
    HandTweener.Kill();
    HandTweener = Engine::Tweens::LocalRotate(Hand->transform(), Engine::Vector3(0, 0, kHandAngle), kHandSwingTime)
                      .SetEase(Engine::Ease::InQuart)
                      .SetLoops(-1, Engine::LoopType::Yoyo)
                      .SetOwner(this);
    // The hand is brought up only for a player who has at least one Quick game behind them. Its
    // clock restarts with each opening, and OnUpdate hides the hand again after kHandShowSeconds.
    if (ModeData(GameDataManager::Instance().GetGameData().QuickModeData).mGameCount > 0) {
      Hand->SetActive(true);
      mHandShowTime = 0.0f;
    }
  }
  RefreshFastWithdrawalRedPoint();
  GlobalLogicManager::Instance().Init();
  UIChange::Fire(this, UIChangeEventType::PlayeFormButtonShow, std::any(UIFormId::HomeForm));
}

void HomeForm::OnClose(bool isShutdown, const std::any& userData) {
  // The timer goes before the shake: a later tick could find the box finished and hasAim cleared,
  // and start the shake again.
  TreasureBoxTimer.Cancel();
  StopTreasureBoxShake();
  HandTweener.Kill();
  MyVQXUGuiForm::OnClose(isShutdown, userData);
}

void HomeForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  MyVQXUGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  // Time counts only while both the button and its hand are active, so once the hand is hidden
  // this returns early until an opening shows it again.
  if (!Btn_Jifen || !Btn_Jifen->gameObject()->activeSelf() || !Hand || !Hand->activeSelf()) return;
  mHandShowTime += elapseSeconds;
  if (mHandShowTime >= kHandShowSeconds) Hand->SetActive(false);
}

void HomeForm::RefreshUI() {
  RefreshTreasureBox();
  RefreshSignRedPoint();
  const GameData& data = GameDataManager::Instance().GetGameData();
  // "New" marks a mode that is unlocked but has not been played; the label goes at the first
  // refresh after mGameCount leaves zero.
  auto isNew = [](const GameModeData& mode) { return mode.IsUnlock() && mode.mGameCount == 0; };
  SetActive(Text_MatchingNew, isNew(ModeData(data.OnLineModeData)));
  SetActive(Text_StageNew, isNew(ModeData(data.StageModeData)));
  SetActive(Text_CollectNew, isNew(ModeData(data.CollectModeData)));
  // Unlocked modes lose their locked look.
  auto clearLock = [](const Engine::Ref<Engine::Button>& button, const GameModeData& mode) {
    if (!button || !mode.IsUnlock()) return;
    // A null material puts the image back on its default one. The button's own image and its
    // "Icon" child are handled separately, and either may be absent. Nothing here puts the locked
    // look back, so a mode still locked simply keeps what the template gave it.
    if (auto* image = button->gameObject()->GetComponent<Engine::Image>()) image->SetMaterial(nullptr);
    if (Engine::Transform* icon = button->transform()->Find("Icon")) {
      if (auto* image = icon->gameObject()->GetComponent<Engine::Image>()) image->SetMaterial(nullptr);
    }
  };
  clearLock(Btn_Matching, ModeData(data.OnLineModeData));
  clearLock(Btn_Stage, ModeData(data.StageModeData));
  clearLock(Btn_Collect, ModeData(data.CollectModeData));
}

void HomeForm::RefreshTaskRedPoint() {
  const TaskManager& tasks = TaskManager::Instance();
  if (TaskRedPoint) TaskRedPoint->SetRedPointCount(tasks.GetTaskRedPointCount());
  if (AchieveRedPoint) AchieveRedPoint->SetRedPointCount(tasks.GetAchieveRedPointCount());
}

void HomeForm::RefreshSignRedPoint() {
  // The badge works as a reminder: 1 until today's check-in is done, then 0.
  if (SignRedPoint) SignRedPoint->SetRedPointCount(SignManager::Instance().CheckTodayIsCheckIn() ? 0 : 1);
}

void HomeForm::RefreshFastWithdrawalRedPoint() {
  // The badge belongs to an entry that can be hidden, so nothing is worked out while its button is
  // inactive.
  if (!KuaiTixianRedPoint || !Btn_KuaiTixian || !Btn_KuaiTixian->gameObject()->activeSelf()) return;
  KuaiTixianRedPoint->SetRedPointCount(FastWithdrawalManager::Instance().IsFull() ? 1 : 0);
}

void HomeForm::RefreshAsset() {
  const Country country = RegionInfoManager::Instance().GetCountry();
  // The currency mark and the task id depend on the same country and have to be changed together;
  // countries other than India and Indonesia share the "$" mark and its task.
  const char* mark = country == Country::India ? "RP" : country == Country::Indonesia ? "IDR" : "$";
  const char* taskId = country == Country::India       ? "Redwithdraw03"
                       : country == Country::Indonesia ? "Redwithdraw02"
                                                       : "Redwithdraw04";
  const QZNormalStrategyWithdrawTaskData* task =
      GetCashManager::Instance().GetNormalStrategyWithdrawTaskData(taskId, true);
  // Without the country's task (its strategy not loaded) the widget stays as it is.
  if (task == nullptr) return;
  SetText(Text_Cash, QZString::Format("{0} {1}", std::string(mark), WithdrawAmountText(task->getRewardAmount)));
  const float fill = WithdrawFill(AssetManager::Instance().LocalHongBaoAllNum, task->getCostAssets);
  if (WithdrawProgressFG) WithdrawProgressFG->SetFillAmount(fill);
  // The percentage is taken from the value the image kept, so text and bar agree; without an image
  // the computed fill stands in.
  const float kept = WithdrawProgressFG ? WithdrawProgressFG->fillAmount() : fill;
  // The cast cuts the fraction off rather than rounding: a fill of 0.999 reads 99%, so 100%
  // appears only with a full bar.
  SetText(Text_Progress, QZString::Format("{0}%", QZString::Format("{0:N0}", static_cast<int>(kept * 100))));
}

void HomeForm::RefreshOnLine() {
  // The badge is cleared up front and set again only in the branch where the reward is ready, so
  // the other branches need not touch it.
  if (OnLineRdpRedPoint) OnLineRdpRedPoint->SetRedPointCount(0);
  const OnLineManager& online = OnLineManager::Instance();
  // With the reward already taken there is nothing to count down: the time is hidden and the icon
  // plays its animation without looping.
  if (online.onLineData.GetReward()) {
    SetActive(OnLineRdpTime, false);
    SetOnLineAnimation(false);
    return;
  }
  SetOnLineAnimation(true);
  // OnLineTimer is in minutes and is converted to ticks, the unit of the online total. With a
  // period of 10 minutes and 4 minutes online, the label shows 00:06:00; once the total reaches
  // the period, the badge replaces the countdown.
  const int64_t period = Framework::TimeSpan::FromMinutes(online.OnLineTimer).Ticks();
  const int64_t total = online.onLineData.TotalTimeTick();
  if (total >= period) {
    SetActive(OnLineRdpTime, false);
    if (OnLineRdpRedPoint) OnLineRdpRedPoint->SetRedPointCount(1);
  } else {
    SetActive(OnLineRdpTime, true);
    SetText(OnLineRdpTime, Framework::TimeSpan(period - total).ToString("hh\\:mm\\:ss"));
  }
}

// The counter refreshes every second; a loop already playing goes on
// rather than starting over each time.
void HomeForm::SetOnLineAnimation(bool loop) {
  if (!skeletonAnimation_OnLine) return;
  Engine::AnimationState& state = skeletonAnimation_OnLine->animationState();
  const auto current = state.GetCurrent(0);
  // Only a request to loop can be skipped. A call with false goes on to SetAnimation, which is how
  // a running loop is ended once the reward is taken.
  if (loop && current && current->loop && current->animationName() == kOnLineAnimation) return;
  state.SetAnimation(0, kOnLineAnimation, loop);
}

void HomeForm::RefreshTreasureBox() {
  const TreasureBoxManager& boxes = TreasureBoxManager::Instance();
  if (TreasureBoxRedPoint) TreasureBoxRedPoint->ShowAllCount(boxes.treasureBoxData.mBoxCount);
  SetText(TreasureBoxText, "");
  if (boxes.IsOpening()) {
    TreasureBoxTimer.Cancel();
    // Called once directly because the timer's first tick is a second away, and the countdown,
    // cleared just above, would stay blank until then. Cancelling the old timer first keeps
    // repeated refreshes from stacking several.
    RefreshTreasureBoxTime();
    TreasureBoxTimer = Engine::Timer::Repeat(
        1.0f, [this] { RefreshTreasureBoxTime(); }, this);
    // A finished box keeps shaking, so this leaves before the stop below. A box still counting
    // down, or none being opened, falls through to it and has its icon set straight.
    if (boxes.IsOpenEnd()) return;
  } else {
    TreasureBoxTimer.Cancel();
  }
  StopTreasureBoxShake();
}

void HomeForm::RefreshTreasureBoxTime() {
  const TreasureBoxManager& boxes = TreasureBoxManager::Instance();
  // This runs every second, and hasAim makes sure the endless shake is started once rather than
  // layered on itself at each tick. Because the timer keeps going, a box that finishes while the
  // lobby is open starts to shake at the next tick.
  if (boxes.IsOpenEnd() && !hasAim && TreasureBoxIcon) {
    Engine::Tweens::ShakeRotation(TreasureBoxIcon->transform(), 1.0f, Engine::Vector3(10, 10, 10), 10, 180.0f, false)
        .SetLoops(-1, Engine::LoopType::Incremental)
        .SetOwner(this);
    hasAim = true;
  }
  SetText(TreasureBoxText, boxes.GetOpenTimeString());
}

void HomeForm::StopTreasureBoxShake() {
  if (TreasureBoxIcon) {
    // The tween is killed before the rotation is reset; a shake stopped midway leaves the icon
    // tilted, and one still running would overwrite the reset.
    Engine::Tweens::KillAll(TreasureBoxIcon->transform());
    TreasureBoxIcon->transform()->SetLocalEulerAngles(Engine::Vector3(0, 0, 0));
  }
  // Clearing the flag lets the next finished box start a shake of its own.
  hasAim = false;
}

void HomeForm::RefreshTextUI() {
  LocalizationManager& text = LocalizationManager::Instance();
  SetText(Text_Local, MultiLine("HomeForm.Text_Local"));
  SetText(Text_Quick, MultiLine("HomeForm.Text_Quick"));
  SetText(Text_Matching, MultiLine("HomeForm.Text_Matching"));
  const GameData& data = GameDataManager::Instance().GetGameData();
  // mGameInfoIndex counts from zero and the label from one, so index 4 is shown as 5.
  const int stage = ModeData(data.StageModeData).mGameInfoIndex + 1;
  // In a right-to-left language the number is placed before the word instead of after it.
  SetText(Text_Stage,
          QZString::Format(text.IsRightToLeft() ? "{1} {0}" : "{0} {1}", GetString("HomeForm.Text_Stage"), stage));
  SetText(Text_RewardNum, QZString::Format("X{0}", GameDataManager::Instance().GetCurStageReward()));
  SetKey(Text_Collect, "HomeForm.Text_Collect");
  SetKey(Text_NextReward, "HomeForm.Text_NextReward");
  SetKey(Text_Lucky, "HomeForm.Text_Lucky");
  SetKey(Text_Sign, "HomeForm.Text_Sign");
  SetKey(Text_Task, "HomeForm.Text_Task");
  SetKey(Text_Achieve, "HomeForm.Text_Achieve");
  SetKey(Text_TurnTable, "HomeForm.Text_TurnTable");
  SetKey(Text_OnLineRdp, "HomeForm.Text_OnLineRdp");
  SetKey(Text_MatchingNew, "HomeForm.New");
  SetKey(Text_CollectNew, "HomeForm.New");
  SetKey(Text_StageNew, "HomeForm.New");
  SetKey(JifenText, "HomeForm.JifenText");
  SetKey(KuaiTixianText, "HomeForm.KuaiTixianText");
}

// The bubble's timer is not the form's: the bubble comes even when the
// lobby has been closed in the meantime.
void HomeForm::InitBubbleRedPacket() {
  const Engine::Transform* point = transform()->Find("Content/ToolTransform/BubblePoint");
  if (point == nullptr) {
    QZDebug::LogError("HomeForm has no Content/ToolTransform/BubblePoint for the bubble");
    return;
  }
  const Engine::Vector3 p = point->position();
  // The offset is converted to world units at the point itself. The rectangle spreads to both
  // sides but only upwards: a point at (5, 2) with a spread of (1, 3) gives x from 4 to 6 and y
  // from 2 to 5.
  const Engine::Vector3 spread = LayoutUnits::ToWorldOffset(*point, Engine::Vector3(0.1f, 0.3f, 0));
  const BubbleFormData data{
      .z = p.z, .x_min = p.x - spread.x, .x_max = p.x + spread.x, .y_min = p.y, .y_max = p.y + spread.y};
  // The lambda captures the computed bounds by value and not the form, so it needs nothing from
  // the lobby when it fires.
  Engine::Timer::Once(1.0f, [data] { GameForms::Open(UIFormId::BubbleForm, data, UiFormOpenType::Immediately); });
}

void HomeForm::GuideInQuick() {
  Engine::Ref<Engine::RectTransform> target(Btn_Quick ? dynamic_cast<Engine::RectTransform*>(Btn_Quick->transform())
                                                      : nullptr);
  // Leaves before mIsInQuickGuide is set, so a missing button does not mark a guide as running
  // that was never opened.
  if (!target) {
    QZDebug::LogError("HomeForm has no Content/Center/Btn_Quick for the Quick guide");
    return;
  }
  mIsInQuickGuide = true;
  // The finger's spot is a small offset from the button's position, right and down, converted to
  // world units because target->position() is one.
  const Engine::Vector3 finger =
      target->position() + LayoutUnits::ToWorldOffset(*target, Engine::Vector3(0.1f, -0.5f, 0));
  // The step has to be queued before the form opens: GuideForm, opened with true, asks for its
  // first step at once and closes again if there is none.
  GuideManager::Instance().AddGuide(std::make_shared<GuideFormData>(1, target, finger, "", true));
  GameForms::Open(UIFormId::GuideForm, true, UiFormOpenType::Immediately);
}

void HomeForm::OnUIChange(const void* sender, const Framework::GameEventArgs& e) {
  MyVQXUGuiForm::OnUIChange(sender, e);
  // The cast is unchecked, so this handler must only be subscribed to events that carry
  // UIChangeEventArgs.
  const auto& args = static_cast<const QZ::Main::UIChangeEventArgs&>(e);
  switch (args.EventType) {
    case UIChangeEventType::RefreshRedPoint:
      RefreshTaskRedPoint();
      break;
    case UIChangeEventType::RefreshUI:
      RefreshUI();
      break;
    case UIChangeEventType::CloseUI:
      // CloseUI is a shared event, so the lobby closes only when the event addresses it.
      if (args.Addresses(UIFormId::HomeForm)) Close(true);
      break;
    case UIChangeEventType::RefreshAsset:
      RefreshAsset();
      break;
    case UIChangeEventType::RefrshSignFormHome:
      RefreshSignRedPoint();
      break;
    case UIChangeEventType::RefreshTreasureBox:
      RefreshTreasureBox();
      break;
    case UIChangeEventType::RefreshOnLine:
      RefreshOnLine();
      break;
    case UIChangeEventType::GetFastWithdrawalChip:
      RefreshFastWithdrawalRedPoint();
      break;
    default:
      break;
  }
}

}  // namespace QZ::Main
