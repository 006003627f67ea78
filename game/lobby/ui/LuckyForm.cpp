/*
 * Runs the bet screen over state held in LuckyManager: the stake (CurBet), the chosen outcome, the
 * pool, the record list and the guide flag. OnInit finds the widgets and binds the buttons, OnOpen
 * sets a first stake, and the stake buttons change the manager and then redraw. A start passes the
 * checks in OnStartGameClick, then a transfer of the stake that reports through a callback, and
 * success opens LuckPlayForm. IsClickBtn is shared by the start and the pool claim, so while one
 * waits for its callback the other is ignored.
 */
#include "game/lobby/ui/LuckyForm.h"

#include <string>

#include "engine/scene/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/utility/TextFormat.h"
#include "game/economy/AssetManager.h"
#include "game/economy/GetCashManager.h"
#include "game/economy/TaskManager.h"
#include "game/lobby/GuideManager.h"
#include "game/lobby/LuckyBetRules.h"
#include "game/lobby/RedPoint.h"
#include "game/lobby/ui/LuckPlayForm.h"
#include "game/lobby/ui/LuckySelectToggle.h"
#include "game/lobby/ui/PrizePoolClaim.h"
#include "game/lobby/ui/SideGameUi.h"
#include "game/match/ui/FormFind.h"
#include "game/platform/QZSDKLogicManager.h"
#include "game/startup/GlobalLogicManager.h"
#include "game/startup/UIChange.h"
#include "game/startup/ui/GameForms.h"
#include "game/startup/ui/LayoutUnits.h"
#include "runtime/log/QZDebug.h"
#include "runtime/ui/UIUtils.h"
#include "runtime/util/QZString.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;

namespace {

// Prefix of the record rows; OnInit appends the row number, counted from 1, and "/BaseText".
constexpr const char* kRecordItems = "Content/ContentNode/Record/Scroll View/Viewport/Content/RecordItem_";

LuckyManager& Lucky() { return LuckyManager::Instance(); }
double Balance() { return AssetManager::Instance().LocalHongBaoNum(); }

}  // namespace

void LuckyForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  TitleText = Get<Engine::Text>(root, "Content/TitleNode/BaseText");
  FreeCoinNode = Get<Engine::GameObject>(root, "Content/Up/FreeCoinNode");
  StakeIcon = Get<Engine::Image>(root, "Content/ContentNode/Options/HBLayer/Icon_HB");
  StakeText = Get<Engine::Text>(root, "Content/ContentNode/Options/HBLayer/CoinTxt");
  PoolButton = Get<Engine::Transform>(root, "Content/ContentNode/PrizePool/Button");
  PoolBadge = Get<RedPoint>(root, "Content/ContentNode/PrizePool/RedPoint");
  PoolBar = Get<Engine::Image>(root, "Content/ContentNode/PrizePool/Progress/BaseImage/BaseImage_1");
  PoolText = Get<Engine::Text>(root, "Content/ContentNode/PrizePool/Progress/BaseText");
  for (int i = 0; i < RecordCount; ++i) {
    Records[static_cast<size_t>(i)] = Get<Engine::Text>(root, kRecordItems + std::to_string(i + 1) + "/BaseText");
  }
  // The order must match the layout: SelectToggle_1 bets below 7, SelectToggle_2 on exactly 7 and
  // SelectToggle_3 above 7. Init also makes the first one the starting choice.
  const BigSamll outcomes[] = {BigSamll::Samll, BigSamll::Middle, BigSamll::Big};
  for (int i = 0; i < 3; ++i) {
    auto& toggle = Toggles[static_cast<size_t>(i)];
    toggle = Get<LuckySelectToggle>(root, "Content/ContentNode/Sleects/SelectToggle_" + std::to_string(i + 1));
    if (toggle) toggle->Init(outcomes[i], [this](bool b, LuckySelectToggle* item) { OnSelectOptionChange(b, item); });
  }
  SideGameUi::Bind(root, "Content/ButtonArea/GuideNode/BaseButton", [this] { OnGuideClick(); }, this);
  SideGameUi::Bind(root, "Content/ButtonArea/RuleNode/BaseButton", [this] { OnRuleClick(); }, this);
  SideGameUi::Bind(root, "Content/ButtonArea/BackBtn", [this] { OnBackClick(); }, this);
  SideGameUi::Bind(root, "Content/ContentNode/Options/Remove", [this] { OnRemoveClick(); }, this);
  SideGameUi::Bind(root, "Content/ContentNode/Options/Add", [this] { OnAddClick(); }, this);
  SideGameUi::Bind(root, "Content/ContentNode/Options/DoubleMult", [this] { OnDoubleClick(); }, this);
  SideGameUi::Bind(root, "Content/ContentNode/PrizePool/Button", [this] { OnPrizePoolClick(); }, this);
  SideGameUi::Bind(root, "Content/ContentNode/RollDice/Button", [this] { OnStartGameClick(); }, this);
}

void LuckyForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  LuckyManager& lucky = Lucky();
  // A stake of 0 becomes the base bet if the balance covers it. Any other stake is kept from
  // before, since it lives in the manager, and RefreshUI then fits it to the balance.
  if (lucky.CurBet == 0 && Balance() >= lucky.BaseBet()) lucky.CurBet = lucky.BaseBet();
  RefreshUI();
  UIChange::Fire(this, UIChangeEventType::CloseUI, UIFormId::HomeForm);
  UIChange::Fire(this, UIChangeEventType::PlayeFormButtonShow, UIFormId::LuckyForm);
}

void LuckyForm::OnClose(bool isShutdown, const std::any& userData) {
  // The pool button's punch repeats until cancelled, and a full pool would otherwise leave it
  // running past the close.
  BoxTimer.Cancel();
  // A guide over this screen ends with it, so its frame is not left over the next one.
  EndGuide();
  MyVQXUGuiForm::OnClose(isShutdown, userData);
}

// Does nothing when no guide runs, so OnClose and the event handler can both call it without
// firing a stray GuideFinishNow. Step 0 matches none of the steps 1 to 3 that the click handlers
// test for; OnGuideClick sets it back to 1.
void LuckyForm::EndGuide() {
  if (!Lucky().IsGuide) return;
  UIChange::Fire(this, UIChangeEventType::GuideFinishNow);
  Lucky().IsGuide = false;
  guideIndex = 0;
}

void LuckyForm::OnUIChange(const void* sender, const Framework::GameEventArgs& e) {
  MyVQXUGuiForm::OnUIChange(sender, e);
  // Read only after the base call, and null must be ruled out before the event type is used.
  if (UIChangeEventArgs == nullptr) return;
  switch (UIChangeEventArgs->EventType) {
    case UIChangeEventType::RefreshRedPoint: RefreshPrizePool(); break;
    case UIChangeEventType::RefreshUI: RefreshUI(); break;
    case UIChangeEventType::CloseUI:
      // CloseUI is a shared event that names its target form; this screen fires one itself for
      // HomeForm in OnOpen, so the address has to be checked.
      if (UIChangeEventArgs->Addresses(UIFormId::LuckyForm)) Close(true);
      break;
    case UIChangeEventType::RefreshLuckyRecord: RefreshRecord(); break;
    case UIChangeEventType::TouchOtherGuideTarget: EndGuide(); break;
    default: break;
  }
}

void LuckyForm::RefreshUI() {
  LuckyManager& lucky = Lucky();
  // The balance may have changed since the stake was set, so the stake is fitted to it first;
  // RefreshStake below then draws the corrected value.
  lucky.CurBet = LuckyBetRules::ClampToBalance(lucky.CurBet, Balance(), lucky.BaseBet());
  const AssetManager& assets = AssetManager::Instance();
  if (StakeIcon) {
    UIUtils::ReplaceImageInAtlas(StakeIcon.get(),
                                 GlobalLogicManager::Instance().IsNativeFlow() ? assets.GetQian3IconPath()
                                                                               : assets.GetQian1IconPath(),
                                 false);
  }
  FormFind::SetActive(FreeCoinNode, false);
  if (TitleText) TitleText->SetText(GetString("LuckyForm.Lucky7"));
  RefreshStake();
  RefreshPrizePool();
  RefreshRecord();
}

// Redraws what depends on the stake: its own text and the win shown on each toggle. Whoever
// changes CurBet calls this afterwards.
void LuckyForm::RefreshStake() {
  const int bet = Lucky().CurBet;
  for (const auto& toggle : Toggles) {
    if (toggle) toggle->Refresh(bet);
  }
  if (StakeText) StakeText->SetText(QZString::Format("{0:N0}", bet));
}

void LuckyForm::RefreshPrizePool() {
  const float pool = Lucky().luckyData.PrizePoolCount;
  const int cap = Lucky().PrizePoolMaxCount();
  // The bar takes a fraction: a pool of 25 with a cap of 100 fills it to 0.25.
  if (PoolBar) PoolBar->SetFillAmount(pool / static_cast<float>(cap));
  if (PoolText) PoolText->SetText(Framework::TextFormat::Format("{0}/{1}", pool, cap));
  // Below the cap the badge is cleared and the punching stops. At or above it the badge shows 1
  // and the button punches at once, then every 1.5 seconds.
  if (pool < static_cast<float>(cap)) {
    BoxTimer.Cancel();
    if (PoolBadge) PoolBadge->SetRedPointCount(0);
    return;
  }
  if (PoolBadge) PoolBadge->SetRedPointCount(1);
  // This method runs on each refresh, so the previous timer is cancelled before a new one starts;
  // otherwise punches from several timers could overlap.
  BoxTimer.Cancel();
  Punch();
  BoxTimer = Engine::Timer::Repeat(1.5f, [this] { Punch(); }, this);
}

void LuckyForm::Punch() {
  if (!PoolButton) return;
  // A refresh can start a punch while the last one, 0.6 seconds long, is still moving the button.
  // Going back to full scale first keeps the new punch from starting at a shrunken size.
  PoolButton->SetLocalScale(Engine::Vector3(1, 1, 1));
  Engine::Tweens::PunchScale(PoolButton.get(), Engine::Vector3(-0.2f, -0.2f, 0), 0.6f, 7, 1.0f).SetOwner(this);
}

void LuckyForm::RefreshRecord() {
  const std::vector<int>& list = Lucky().RecordList;
  // All rows are blanked first, so that a list shorter than nine leaves no old numbers in the rows
  // it does not reach.
  for (const auto& item : Records) {
    if (item) item->SetText("");
  }
  const size_t n = list.size();
  // Skips to the last nine entries: with 12 records first is 3 and the rows show entries 3 to 11;
  // with 4 records first is 0 and the last five rows stay blank.
  const size_t first = n > RecordCount ? n - RecordCount : 0;
  for (size_t j = 0; first + j < n && j < Records.size(); ++j) {
    if (Records[j]) Records[j]->SetText(std::to_string(list[first + j]));
  }
}

// Fills one row by its index from the front of the whole list, unlike RefreshRecord, which shows
// only the tail. An index outside the list leaves the row as it was.
void LuckyForm::OnRenderItem(int index, Engine::Transform* item) {
  const std::vector<int>& list = Lucky().RecordList;
  if (item == nullptr || index < 0 || static_cast<size_t>(index) >= list.size()) return;
  if (auto text = Get<Engine::Text>(item, "BaseText")) text->SetText(std::to_string(list[static_cast<size_t>(index)]));
}

void LuckyForm::OnSelectOptionChange(bool b, LuckySelectToggle* toggleItem) {
  // Only a toggle that turns on sets the outcome. One turning off reports here too, and without
  // this check it would write its own Type over the choice.
  if (!b || toggleItem == nullptr) return;
  if (Lucky().IsGuide && guideIndex == 1) {
    UIChange::Fire(this, UIChangeEventType::GuideStep);
    guideIndex = 2;
  }
  PlayBtnSound(ButtonSoundId);
  Lucky().bigSamll = toggleItem->Type;
}

// Called first by the three stake handlers, so guide step 2 counts as done by the press itself,
// even if the bet rules then leave the stake unchanged.
void LuckyForm::StakeButtonPressed() {
  PlayBtnSound(ButtonSoundId);
  if (Lucky().IsGuide && guideIndex == 2) {
    UIChange::Fire(this, UIChangeEventType::GuideStep);
    guideIndex = 3;
  }
}

void LuckyForm::OnRemoveClick() {
  StakeButtonPressed();
  LuckyManager& lucky = Lucky();
  lucky.CurBet = LuckyBetRules::Remove(lucky.CurBet, lucky.BaseBet());
  RefreshStake();
}

void LuckyForm::OnAddClick() {
  StakeButtonPressed();
  LuckyManager& lucky = Lucky();
  // Adding needs the balance and the bet limit besides the base bet, while removing needs only the
  // base bet. LuckyBetRules decides the result; the handler stores it and redraws.
  lucky.CurBet = LuckyBetRules::Add(lucky.CurBet, Balance(), lucky.BaseBet(), lucky.BetLimit());
  RefreshStake();
}

void LuckyForm::OnDoubleClick() {
  StakeButtonPressed();
  LuckyManager& lucky = Lucky();
  lucky.CurBet = LuckyBetRules::Double(lucky.CurBet, Balance(), lucky.BetLimit());
  RefreshStake();
}

void LuckyForm::OnStartGameClick() {
  PlayBtnSound(ButtonSoundId);
  LuckyManager& lucky = Lucky();
  // Stands before the IsClickBtn check and the refusals below, so pressing start finishes the
  // guide even when no roll follows.
  if (lucky.IsGuide && guideIndex == 3) {
    guideIndex = 4;
    UIChange::Fire(this, UIChangeEventType::GuideStep);
    lucky.IsGuide = false;
  }
  if (IsClickBtn) return;
  // Held until the transfer's callback, so a second press cannot send the stake twice. Each early
  // return below has to release it, or the start and pool buttons would stay dead.
  IsClickBtn = true;
  const char* refusal = nullptr;
  // The order picks the message: with a balance of 50, a base bet of 100 and no stake, the player
  // reads that the balance is too low, not that a bet is missing. The asset request in the last
  // branch is reached only with a positive stake.
  if (Balance() < lucky.BaseBet()) {
    refusal = "Common.AssetNotEnough";
  } else if (lucky.CurBet <= 0) {
    refusal = "LuckyForm.PleaseBet";
  } else if (!AssetManager::Instance().GetAssetFormData("LuckyGuess", "LuckyGuess", "", true,
                                                        AssetReceiveType::ShowReceiveForm,
                                                        static_cast<int>(UIFormId::AssetReceiveForm))) {
    refusal = "Common.IssuanceLimited";
  }
  if (refusal) {
    IsClickBtn = false;
    SideGameUi::Toast(refusal);
    return;
  }
  // Without exchange task data the start ends quietly: no toast, and no stake is sent.
  if (GetCashManager::Instance().GetExchangeTaskData(true) == nullptr) {
    IsClickBtn = false;
    return;
  }
  // The stake is copied before the transfer, because a refresh may change CurBet before the
  // callback runs and the roll must use the amount that was sent.
  const LuckPlayFormData play{lucky.CurBet};
  const Engine::Ref<LuckyForm> self(this);
  QZSDKLogicManager::Instance().Transform("LuckyExchange", lucky.CurBet, true,
                                          [self, play](bool ok, const QZNormalTransformResultData&) {
                                            // Released on success and failure alike. The counts,
                                            // the asset update and the roll follow only when the
                                            // transfer succeeded.
                                            if (self) self->IsClickBtn = false;
                                            if (!ok) {
                                              QZDebug::LogError("兑换失败");
                                              return;
                                            }
                                            TaskManager::Instance().AddAchieveCount(AchieveType::Guess);
                                            TaskManager::Instance().AddTaskCount(TaskType::Guess);
                                            AssetManager::Instance().UpdateAssetsInfo(true, {});
                                            GameForms::Open(UIFormId::LuckPlayForm, play, UiFormOpenType::Immediately);
                                          });
}

void LuckyForm::OnGuideClick() {
  PlayBtnSound(ButtonSoundId);
  Lucky().IsGuide = true;
  // Steps advance in the click handlers: choosing an outcome moves 1 to 2, a stake button 2 to 3,
  // and start 3 to 4.
  guideIndex = 1;
  struct Step {
    const char* target;
    const char* finger;
    float dx, dy;  // in layout units (LayoutUnits)
  };
  // One entry for each step in that order: the highlighted target, the object the finger points
  // at, and the finger's offset from it. The offset is converted from layout units before it is
  // added to the world position.
  const Step steps[] = {{"Toos/Guide1", "Content/ContentNode/Sleects/SelectToggle_2", 0.7f, -0.5f},
                        {"Toos/Guide2", "Content/ContentNode/Options/Add", 0.5f, -0.4f},
                        {"Toos/Guide3", "Content/ContentNode/RollDice/Button", 0.8f, -0.4f}};
  Engine::Transform* root = transform();
  for (int i = 0; i < 3; ++i) {
    const Step& step = steps[i];
    Engine::Ref<Engine::RectTransform> target(dynamic_cast<Engine::RectTransform*>(root->Find(step.target)));
    Engine::Vector3 finger;
    if (Engine::Transform* at = root->Find(step.finger))
      finger = at->position() + LayoutUnits::ToWorldOffset(*at, Engine::Vector3(step.dx, step.dy, 0));
    // All three steps are handed to GuideManager before GuideForm opens below.
    GuideManager::Instance().AddGuide(std::make_shared<GuideFormData>(i + 1, target, finger, "", true));
  }
  GameForms::Open(UIFormId::GuideForm, true, UiFormOpenType::Immediately);
}

void LuckyForm::OnRuleClick() {
  PlayBtnSound(ButtonSoundId);
  GameForms::Open(UIFormId::LuckRuleForm, {}, UiFormOpenType::Immediately);
}

void LuckyForm::OnBackClick() {
  PlayBtnSound(ButtonSoundId);
  Close(true);
  GameForms::Open(UIFormId::HomeForm, {}, UiFormOpenType::Immediately);
}

void LuckyForm::OnPrizePoolClick() {
  PlayBtnSound(ButtonSoundId);
  if (IsClickBtn) return;
  IsClickBtn = true;
  // The pool can be claimed only when full; a press before that just releases the flag and changes
  // nothing.
  if (Lucky().luckyData.PrizePoolCount < static_cast<float>(Lucky().PrizePoolMaxCount())) {
    IsClickBtn = false;
    return;
  }
  const Engine::Ref<LuckyForm> self(this);
  // The form may be gone when the claim reports back, so self is tested before use. Only a paid
  // claim needs a redraw of the pool and balance-bound stake.
  ClaimPrizePool([self](bool paid) {
    if (!self) return;
    self->IsClickBtn = false;
    if (paid) self->RefreshUI();
  });
}

}  // namespace QZ::Main
