/*
 * Runs the lucky wheel from a press to the payout. A press draws a slot by rate, TurnRound
 * prepares the prize and settles the turn by a free go or an advert, startTurnTable spins the
 * disc, and OnTurnEnd leads into PayOut. Two flags gate this: isTrun holds from the start of the
 * spin until PayOut, while isClickBtn covers a pending advert and the upgrade animation. curInfo
 * and formData carry the drawn row and its asset data from the press to PayOut. UI change events
 * redraw the form or play the step from the last round's rows to the current ones.
 */
#include "game/lobby/ui/TurntableForm.h"

#include <string>

#include "engine/platform/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/setting/SettingComponent.h"
#include "game/economy/AssetEffectManager.h"
#include "game/economy/AssetManager.h"
#include "game/economy/TaskManager.h"
#include "game/lobby/PropData.h"
#include "game/lobby/SideGameClock.h"
#include "game/lobby/ui/SideGameUi.h"
#include "game/match/ui/FormFind.h"
#include "game/platform/AdManager.h"
#include "game/platform/QZMaxAdCallData.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/platform/StatManager.h"
#include "game/startup/UIChange.h"
#include "game/startup/ui/GameForms.h"
#include "game/startup/ui/LayoutUnits.h"
#include "game/startup/widgets/SpriteAnimation.h"
#include "runtime/clock/QZTimeUtils.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/log/QZDebug.h"
#include "runtime/ui/UIUtils.h"
#include "runtime/util/QZString.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;
using FormFind::SetActive;

namespace {

constexpr int kUpgradeSound = 10;
constexpr int kStopSound = 12;
constexpr int kTurnSound = 13;
// Setting key that records that the review form has been opened, so it is not opened again after a
// restart.
constexpr const char* kShowReviewKey = "ShowReviewKey";

TurntableManager& Manager() { return TurntableManager::Instance(); }

// Slots count from 1 here, as in the scene: SlotPath(3, "Icon") gives
// "Table/Content/TruntableItem_3/Icon". The node name must be spelled exactly as the scene has it.
std::string SlotPath(int slot, const char* child) {
  return "Table/Content/TruntableItem_" + std::to_string(slot) + "/" + child;
}

void SetFps(const Engine::Ref<SpriteAnimation>& lights, float fps) {
  if (lights) lights->FPS = fps;
}

}  // namespace

// Walks the rates as adjoining bands. With rates 0.2, 0, 0.3, 0.5 and the rest 0, v = 0.2 misses
// slot 1, whose band is open above, skips slot 2 and returns 3. v = 1.0 matches no band in the
// loop and falls to `last`, slot 4.
int TurntableForm::DrawSlot(const TurntableManager::Round& slots, float v) {
  float sum = 0.0f;
  int last = 0;
  for (int k = 1; k <= SlotCount; ++k) {
    const QZTurntableInfo* row = slots[static_cast<size_t>(k - 1)];
    // A missing row or a rate of 0 takes no width, and it must not become `last` either, or the
    // top draw would land on a slot that cannot be won.
    if (row == nullptr || row->Rate <= 0.0f) continue;
    if (sum <= v && v < sum + row->Rate) return k;
    sum += row->Rate;
    last = k;
  }
  // The top of the last band belongs to it, so a draw of exactly the sum hits
  // (the sum of single-precision rates may come out a hair below 1).
  constexpr float kSumSlack = 1e-5f;
  // If the rates add up to clearly less than 1, say 0.9, a draw of 0.95 returns 0 and the caller
  // does not spin. With no usable row, `last` is still 0.
  return v <= sum + kSumSlack ? last : 0;
}

void TurntableForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = root->Find("Table");
  Content = Get<Engine::Transform>(root, "Table/Content");
  TitleText = Get<Engine::Text>(root, "Table/Bg/BaseImage/BaseText");
  LuckdrawText = Get<Engine::Text>(root, "Table/LuckdrawBtn/Text");
  LuckdrawAd = Get<Engine::GameObject>(root, "Table/LuckdrawBtn/Image");
  FreeTip = Get<Engine::GameObject>(root, "Table/FreeTip");
  FreeTipText = Get<Engine::Text>(root, "Table/FreeTip/Text");
  FreeTipTime = Get<Engine::Text>(root, "Table/FreeTip/Time");
  CloseBtn = Get<Engine::GameObject>(root, "Table/CloseBtn");
  RimLights = Get<SpriteAnimation>(root, "Table/Bg/Effect/BaseImage_1");
  PointerLight = Get<Engine::Transform>(root, "Table/Pointer/RedPoint");
  EffectLayer = Get<Engine::Transform>(root, "Table/EffectContent/Content");
  Hammer = Get<Engine::GameObject>(root, "Table/EffectContent/eff_chuizi");
  MsgTip = Get<Engine::Transform>(root, "MsgTip");
  MsgTipText = Get<Engine::Text>(root, "MsgTip/BaseImage_1");
  // Scene names use slots 1 to 8 while the arrays are indexed from 0, hence the slot - 1 here and
  // in the other methods.
  for (int slot = 1; slot <= SlotCount; ++slot) {
    const size_t i = static_cast<size_t>(slot - 1);
    SlotTexts[i] = Get<Engine::Text>(root, SlotPath(slot, "Text"));
    SlotIcons[i] = Get<Engine::Image>(root, SlotPath(slot, "Icon"));
    if (SlotIcons[i]) SlotIcons[i]->transform()->SetLocalScale(Engine::Vector3(0.7f, 0.7f, 0.7f));
    IncreaseTexts[i] = Get<Engine::Text>(root, "Table/EffectContent/Content/BaseText_" + std::to_string(slot));
    SetActive(IncreaseTexts[i], false);
  }
  SetActive(CloseBtn, false);
  if (PointerLight) PointerLight->gameObject()->SetActive(false);
  SetActive(Hammer, false);
  if (MsgTip) MsgTip->gameObject()->SetActive(false);
  SideGameUi::Bind(root, "Table/LuckdrawBtn", [this] { OnLuckdrawClick(); }, this);
  SideGameUi::Bind(root, "Table/CloseBtn", [this] { OnCloseClick(); }, this);
}

void TurntableForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  // The pointer form of any_cast gives null for empty or differently typed user data, and Data
  // then keeps the value it had.
  if (const auto* data = std::any_cast<TurntableFormData>(&userData)) Data = *data;
  // At angle 0 slot 1 is in the winning position, the zero from which startTurnTable measures its
  // angles.
  if (Content) Content->SetLocalEulerAngles(Engine::Vector3(0, 0, 0));
  isClickBtn = false;
  SetActive(CloseBtn, false);
  // A timer left from an earlier opening would otherwise show the close button before this
  // opening's 1.3 seconds are over.
  closeShowTimer_.Cancel();
  closeShowTimer_ = Engine::Timer::Once(1.3f, [this] { SetActive(CloseBtn, true); }, this);
  InitData(false);
  SetFps(RimLights, 3.0f);
  if (RimLights) RimLights->Play();
}

// Closing is refused while the disc turns, because the prize is paid at the end of the spin by
// callbacks of this form.
void TurntableForm::OnCloseClick() {
  if (isTrun) return;
  MyVQXUGuiForm::OnCloseClick();
}

void TurntableForm::OnClose(bool isShutdown, const std::any& userData) {
  SetActive(CloseBtn, false);
  FreeTimeTimer.Cancel();
  closeShowTimer_.Cancel();
  isClickBtn = false;
  TurntableManager& manager = Manager();
  if (manager.ShowReview) {
    // The request is used up by this close whether or not the review form opens below.
    manager.ShowReview = false;
    Framework::SettingComponent* setting = GameEntryBase::Setting();
    if (setting && !setting->GetBool(kShowReviewKey, false)) {
      // The key is saved before the form opens, so the review counts as shown even if the game
      // ends while it is up.
      setting->SetBool(kShowReviewKey, true);
      setting->Save();
      GameForms::Open(UIFormId::ReviewForm, {}, UiFormOpenType::Immediately);
    }
  }
  MyVQXUGuiForm::OnClose(isShutdown, userData);
}

void TurntableForm::OnUIChange(const void* sender, const Framework::GameEventArgs& e) {
  MyVQXUGuiForm::OnUIChange(sender, e);
  if (UIChangeEventArgs == nullptr) return;
  switch (UIChangeEventArgs->EventType) {
    // An upgrade event replays the change from the last round's slots, while a plain refresh
    // leaves the slots alone and updates the texts and the free-turn display.
    case UIChangeEventType::TurnTableUpGrade: InitData(true); break;
    case UIChangeEventType::RefreshUI: RefreshUI(); break;
    default: break;
  }
}

void TurntableForm::OnLuckdrawClick() {
  if (isTrun) return;
  // The daily limit applies to the Normal wheel; other types skip the check.
  if (Data.Type == TurntableType::Normal && Manager().CheckTodayIsUseUp()) {
    SideGameUi::Toast("Common.NumberUseUp");
    return;
  }
  curInfo = nullptr;
  const float v = Engine::Random::Range(0.0f, 1.0f);
  const int k = DrawSlot(Manager().CurHFTurntableInfo, v);
  QZDebug::Log("当前随机索引:" + std::to_string(k));
  // No slot was hit, so nothing is spun and no turn is spent.
  if (k == 0) return;
  curInfo = Manager().CurHFTurntableInfo[static_cast<size_t>(k - 1)];
  TurnRound(k);
}

// Settles how the turn is paid for before the disc moves. Either a free turn is used at once, or
// the spin waits for the advert's callback.
void TurntableForm::TurnRound(int luckDrawIndex) {
  if (isClickBtn || curInfo == nullptr) return;
  isClickBtn = true;
  TurntableManager& manager = Manager();
  formData.reset();
  // An asset prize (type 0) needs its form data before the spin. If none can be issued, the player
  // gets a message here, before a free turn is spent or an advert is shown.
  if (curInfo->Type == 0) {
    formData = AssetManager::Instance().GetAssetFormData(curInfo->WithdrawID, "Turntable", "", true,
                                                         AssetReceiveType::ShowReceiveForm,
                                                         static_cast<int>(UIFormId::AssetReceiveForm));
    if (!formData) {
      isClickBtn = false;
      SideGameUi::Toast("Common.IssuanceLimited");
      return;
    }
    // The same GetPrizeAmount call fills the slot labels, so the amount handed over matches the
    // one on the wheel.
    formData->prizeAmount = manager.GetPrizeAmount(curInfo->PrizeAmount);
  }
  if (manager.turnTableData.FreeTime() >= 1) {
    QZTalkingDataManager::Instance().OnEvent("LuckyWheel_Free", true);
    startTurnTable(luckDrawIndex);
    if (Data.Type == TurntableType::Normal) {
      manager.SetFreeGet();
      manager.AddTurnTime();
    }
    RefreshUI();
    // The disc is turning by now, and isTrun takes over the job of refusing further presses.
    isClickBtn = false;
    return;
  }
  // The advert may end after the form is gone, so the callback holds a Ref and tests it before
  // touching any member.
  const Engine::Ref<TurntableForm> self(this);
  AdManager::Instance().ShowAd(QZMaxAdCallData::CreateByShow(AdsType::AT_RewardVideo, "TurnTable", 0, 0),
                               [self, luckDrawIndex](bool ok, const QZAdResultsData* result) {
                                 if (!self) return;
                                 self->isClickBtn = false;
                                 // An advert that fails or is cut short spends no turn and starts
                                 // no spin; the prepared prize is dropped.
                                 if (!ok) {
                                   self->formData.reset();
                                   return;
                                 }
                                 QZTalkingDataManager::Instance().OnEvent("LuckyWheel_Ad", true);
                                 // The advert's tid travels with the asset data into ReceiveAsset.
                                 // Props have no formData, so there is nothing to mark for them.
                                 if (self->formData && result) self->formData->tid = TextOf(result->tid);
                                 self->startTurnTable(luckDrawIndex);
                                 if (self->Data.Type == TurntableType::Normal) Manager().AddTurnTime();
                                 self->RefreshUI();
                               });
}

// Turns the disc so that slot `index` ends in the winning position. The draw is already made, and
// the animation just shows its result.
void TurntableForm::startTurnTable(int index) {
  StatManager::Instance().AddLuckyWheelCount();
  SetFps(RimLights, 12.0f);
  if (PointerLight) PointerLight->gameObject()->SetActive(false);
  isTrun = true;
  PlayBtnSound(kTurnSound);
  const int rows = static_cast<int>(Manager().HFTurntableInfo.size());
  // Slots per round give the angle of one slot: 80 rows in 10 rounds make 8 slots of 45 degrees,
  // so index 3 lies at 90 degrees. The lower bound of 1 keeps the next division from dividing by
  // zero when the table is empty.
  const int perRound = std::max(1, rows / Manager().TurnRoundNum);
  const int step = 360 / perRound;
  const float slotAngle = static_cast<float>((index - 1) * step);
  // The upper bound is exclusive for whole numbers, so this gives 3 or 4 full turns.
  const int turns = Engine::Random::Range(3, 5);
  turnTween_.Kill();
  // Without a disc the spin is skipped, but the end step must still run, since it pays the prize
  // and clears isTrun.
  if (!Content) {
    OnTurnEnd(index);
    return;
  }
  // With 4 turns and a slot angle of 90 the target is -1530 degrees. Whole turns lengthen the spin
  // without changing where the disc rests.
  turnTween_ = Engine::Tweens::LocalRotate(Content.get(),
                                           Engine::Vector3(0, 0, -(static_cast<float>(turns) * 360.0f + slotAngle)),
                                           TurnSeconds, Engine::RotateMode::FastBeyond360)
                   .SetOwner(this)
                   .OnComplete([this, index] { OnTurnEnd(index); });
}

// The pointer light pops up from scale 0 over 0.3 seconds and the payout waits for it; without a
// light the payout follows at once.
void TurntableForm::OnTurnEnd(int index) {
  PlayBtnSound(kStopSound);
  SetFps(RimLights, 3.0f);
  if (!PointerLight) {
    PayOut(index);
    return;
  }
  PointerLight->gameObject()->SetActive(true);
  PointerLight->SetLocalScale(Engine::Vector3(0, 0, 0));
  Engine::Tweens::Scale(PointerLight.get(), 1.0f, 0.3f).SetOwner(this).OnComplete([this, index] { PayOut(index); });
}

// Counts the spin, frees the wheel and hands out the prize of curInfo. Tasks and achievements
// count on every wheel type, since they come before the type check.
void TurntableForm::PayOut(int index) {
  TaskManager::Instance().AddAchieveCount(AchieveType::LuckyWheel);
  TaskManager::Instance().AddTaskCount(TaskType::LuckyWheel);
  // Cleared ahead of the early returns below; otherwise a wheel that pays nothing here could be
  // neither spun again nor closed.
  isTrun = false;
  if (Data.Type != TurntableType::Normal || curInfo == nullptr) return;
  const int amount = Manager().GetPrizeAmount(curInfo->PrizeAmount);
  switch (curInfo->Type) {
    case 1:
    // Type 2 is a shield and type 1 a lucky die. No count is raised here and NeedAdd keeps its
    // default, unlike in OpenBoxGetReward, which credits first and sets it to false.
    case 2: {
      PropReceiveFormData prop;
      prop.Types.push_back({curInfo->Type == 2 ? PropType::Shield : PropType::LuckyLudo, amount});
      GameForms::Open(UIFormId::PropReceiveForm, std::move(prop), UiFormOpenType::Immediately);
      break;
    }
    case 0: {
      if (!formData) return;
      // The receive effect is given the winning slot's label as its starting point; if the label
      // is not found, the previous start stays set.
      if (auto start = Get<Engine::Transform>(transform(), SlotPath(index, "Text/Text"))) {
        AssetEffectManager::Instance().StartTransform = start;
      }
      AssetManager& assets = AssetManager::Instance();
      // The callback captures nothing from the form, so it can run after the form has closed.
      assets.ReceiveAsset(*formData, assets.AssetRequstId(), [](bool ok, const QZNormalMissionResultData* result) {
        if (!ok || result == nullptr) {
          SideGameUi::GiveFailNotice("Common.OK");
          return;
        }
        QZDebug::Log(QZString::Format("转盘奖励发放成功,资产名称{0}，资产数量{1}", TextOf(result->getAssetName),
                                      result->getDeltaAmount));
      });
      formData.reset();
      break;
    }
    default: break;
  }
}

// Fills labels and icons from one round's rows. A missing row leaves its slot as it was. Props
// read "x 2", assets show the bare number.
void TurntableForm::SetTurnTableInfo(const TurntableManager::Round& rows) {
  const AssetManager& assets = AssetManager::Instance();
  for (size_t i = 0; i < rows.size(); ++i) {
    const QZTurntableInfo* row = rows[i];
    if (row == nullptr) continue;
    const int amount = Manager().GetPrizeAmount(row->PrizeAmount);
    if (const auto& text = SlotTexts[i]) {
      if (row->Type == 1 || row->Type == 2) text->SetText(QZString::Format("x {0}", amount));
      else if (row->Type == 0) text->SetText(std::to_string(amount));
    }
    const auto& icon = SlotIcons[i];
    if (!icon) continue;
    icon->transform()->SetLocalScale(Engine::Vector3(1, 1, 1));
    UIUtils::ReplaceImageInAtlas(icon.get(), row->Srpite, true);
    // The scale is chosen by the row's own sprite, before an asset row may swap the picture below.
    const float scale = row->Srpite == "Common_iconAtlas/qian4" ? 0.5f : 0.4f;
    icon->transform()->SetLocalScale(Engine::Vector3(scale, scale, scale));
    if (row->Type != 0) continue;
    std::string ledgerIcon;
    // Asset rows take their picture from AssetManager, matched by the name inside the sprite path:
    // "Common_iconAtlas/qian4" leads to GetQian4IconPath. With no match or an empty path the row's
    // own sprite stays.
    if (row->Srpite.find("qian4") != std::string::npos) ledgerIcon = assets.GetQian4IconPath();
    else if (row->Srpite.find("qian3") != std::string::npos) ledgerIcon = assets.GetQian3IconPath();
    else if (row->Srpite.find("qian2") != std::string::npos) ledgerIcon = assets.GetQian2IconPath();
    else if (row->Srpite.find("qian1") != std::string::npos) ledgerIcon = assets.GetQian1IconPath();
    if (!ledgerIcon.empty()) UIUtils::ReplaceImageInAtlas(icon.get(), ledgerIcon, false);
  }
}

// Shows the current round directly, or plays the upgrade first when asked to and DialPlayNums is 1
// to 9. At 0 or 10 the slots change without animation.
void TurntableForm::InitData(bool isPlayEffect) {
  const int n = Manager().turnTableData.DialPlayNums();
  if (!isPlayEffect || n <= 0 || n > 9) {
    SetTurnTableInfo(Manager().CurHFTurntableInfo);
    return;
  }
  // The old prizes go up first so that the player sees them change when PlayUpgrade sets the new
  // ones.
  SetTurnTableInfo(Manager().LastHFTurntableInfo);
  // Blocks TurnRound during the upgrade; PlayUpgrade or its last step has to clear it again.
  isClickBtn = true;
  if (!MsgTip || !MsgTipText) {
    PlayUpgrade();
    return;
  }
  MsgTip->gameObject()->SetActive(true);
  // The previous run faded this text to transparent, so colour and scale are reset before it grows
  // again. Growing, waiting and fading take 0.4 + 0.8 + 0.4 = 1.6 seconds before PlayUpgrade
  // starts.
  MsgTipText->SetColor(Engine::Color(1, 1, 1, 1));
  MsgTipText->transform()->SetLocalScale(Engine::Vector3(0, 0, 0));
  Engine::Tweens::Scale(MsgTipText->transform(), 1.2f, 0.4f).SetOwner(this).OnComplete([this] {
    Engine::Tweens::Fade(MsgTipText.get(), 0.0f, 0.4f).SetDelay(0.8f).SetOwner(this).OnComplete([this] {
      MsgTip->gameObject()->SetActive(false);
      PlayUpgrade();
    });
  });
}

void TurntableForm::PlayUpgrade() {
  // The disc rests at the angle of its last spin, so the layer with the "+N" labels is turned the
  // same way to keep each label at its slot.
  if (EffectLayer && Content) EffectLayer->SetLocalRotation(Content->localRotation());
  bool anyRise = false;
  for (int slot = 1; slot <= SlotCount; ++slot) {
    PlayBtnSound(kUpgradeSound);
    SetActive(Hammer, true);
    Engine::Timer::Once(1.7f, [this] { SetActive(Hammer, false); }, this);
    // Amounts are compared only within one prize type: 20 to 50 of the same type gives 30. If the
    // type changed or there was no earlier row, the whole new amount counts as the rise.
    const int increase = [&] {
      const QZTurntableInfo* last = Manager().LastHFTurntableInfo[static_cast<size_t>(slot - 1)];
      const QZTurntableInfo* cur = Manager().CurHFTurntableInfo[static_cast<size_t>(slot - 1)];
      if (cur == nullptr) return 0;
      const int now = Manager().GetPrizeAmount(cur->PrizeAmount);
      return last && last->Type == cur->Type ? now - Manager().GetPrizeAmount(last->PrizeAmount) : now;
    }();
    if (increase > 0 && IncreaseTexts[static_cast<size_t>(slot - 1)]) {
      anyRise = true;
      // The amount is captured by value, so the label still shows this upgrade's rise if the
      // manager's rounds change during the 1.1 second wait.
      Engine::Timer::Once(1.1f, [this, slot, increase] {
        const auto& text = IncreaseTexts[static_cast<size_t>(slot - 1)];
        if (!text) return;
        Engine::Transform* at = text->transform();
        // The resting place is kept to put the label back after the float; without that it would
        // start higher at each upgrade.
        const Engine::Vector3 home = at->localPosition();
        text->SetText(QZString::Format("+{0}", increase));
        at->SetLocalEulerAngles(Engine::Vector3(0, 0, 0));
        text->gameObject()->SetActive(true);
        // Move works on world positions, so the rise in layout units is converted first.
        const Engine::Vector3 up =
            at->position() + LayoutUnits::ToWorldOffset(*at, Engine::Vector3(0, IncreaseRise, 0));
        Engine::Tweens::Move(at, up, IncreaseRiseSeconds).SetOwner(this).OnComplete([this, slot, home] {
          const auto& floated = IncreaseTexts[static_cast<size_t>(slot - 1)];
          if (floated) {
            floated->gameObject()->SetActive(false);
            floated->transform()->SetLocalPosition(home);
          }
          // The floats share the same delay and length, so the button is freed about 1.1 + 1.3 =
          // 2.4 seconds after PlayUpgrade began.
          isClickBtn = false;
        });
      }, this);
    }
  }
  // The new prizes appear at once, ahead of the floats. The rises were worked out from the
  // manager's rounds and not from the labels, so this does not disturb them.
  SetTurnTableInfo(Manager().CurHFTurntableInfo);
  // Without a rising amount no float would end the upgrade: free the button now.
  if (!anyRise) isClickBtn = false;
}

void TurntableForm::RefreshUI() {
  const TurnTableData& day = Manager().turnTableData;
  if (TitleText) TitleText->SetText(GetString("TurntableForm.TurnTable"));
  if (LuckdrawText) LuckdrawText->SetText(GetString("TurntableForm.Go"));
  if (MsgTipText) MsgTipText->SetText(GetString("TurntableForm.PrizeUpgrade"));
  if (FreeTipText) FreeTipText->SetText(GetString("TurntableForm.Free"));
  SetActive(LuckdrawAd, day.FreeTime() <= 0);
  // The countdown tip needs three things: no free turn in hand, DialPlayNums of at most 9 and
  // HadFreeTime of at most 1.
  SetActive(FreeTip, day.FreeTime() <= 0 && day.DialPlayNums() <= 9 && day.HadFreeTime() <= 1);
  if (day.FreeTime() > 0) return;
  // Refreshes can come often, so the old timer is cancelled to keep one countdown running. The
  // direct tick fills in the time without waiting for the first second to pass.
  FreeTimeTimer.Cancel();
  FreeTimeTick();
  FreeTimeTimer = Engine::Timer::Repeat(1.0f, [this] { FreeTimeTick(); }, this);
}

// Recomputes the time left from the clock at each tick instead of counting down, so late or missed
// ticks do not add up to an error. Once nothing is left, the manager is asked to refresh its data
// and the label keeps its last text.
void TurntableForm::FreeTimeTick() {
  const int64_t left = Manager().turnTableData.LastRefreshTimeTick() - QZTimeUtils::CurrentNetTime().Ticks();
  if (left <= 0) {
    Manager().DataRefresh();
    return;
  }
  if (FreeTipTime) FreeTipTime->SetText(HoursMinutesSeconds(left));
}

}  // namespace QZ::Main
