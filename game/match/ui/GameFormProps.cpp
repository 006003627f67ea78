/*
 * Runs the match screen's props, emoji, pot badge and side panels. BindProps looks up the elements
 * and wires the buttons; after that OnUIChange is the main entry, turning UI change events into
 * refreshes and animations. The pot has two chains: InitBetUI counts it up, moves the badge to its
 * corner and may start the collect banner, while GetBet brings the badge back, PayOutBet sends the
 * packets and the result screen follows. Red packet flights share one target, EndTransform_HB on
 * AssetEffectManager, which has to be set before a flight starts.
 */
#include <algorithm>
#include <limits>

#include "engine/scene/RectTransform.h"
#include "engine/template/TemplateBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/setting/SettingComponent.h"
#include "framework/utility/TextFormat.h"
#include "game/economy/AssetEffectManager.h"
#include "game/economy/AssetManager.h"
#include "game/economy/GetCashManager.h"
#include "game/lobby/PropData.h"
#include "game/lobby/RedPoint.h"
#include "game/lobby/TreasureBoxManager.h"
#include "game/lobby/TurntableManager.h"
#include "game/match/GameDataManager.h"
#include "game/match/EmojiManager.h"
#include "game/match/GameManager.h"
#include "game/match/ui/FormFind.h"
#include "game/match/ui/GameForm.h"
#include "game/match/ui/GameFormRules.h"
#include "game/match/ui/PlayerInfoForm.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/startup/GlobalLogicManager.h"
#include "game/startup/RegionInfoManager.h"
#include "game/startup/UIChange.h"
#include "game/startup/ui/LayoutUnits.h"
#include "game/startup/ui/UiManager.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::SetActive;
using FormFind::GetString;

namespace {

GameManager& Game() { return GameManager::Instance(); }
constexpr const char* kShakeKey = "Setting.Shake";
// The pot badge's scale while it stands at the centre; in its corner it is scaled back to 1.
constexpr float kBadgeCentreScale = 3.0f;

bool ShakeStored() {
  Framework::SettingComponent* setting = GameEntryBase::Setting();
  // Reads as off when there is no setting component or nothing has been stored yet.
  return setting != nullptr && setting->GetBool(kShakeKey, false);
}

void ShowShake(const Engine::Ref<Engine::Button>& button, bool on) {
  if (!button) return;
  if (Engine::Transform* child = button->transform()->Find("On")) child->gameObject()->SetActive(on);
  if (Engine::Transform* child = button->transform()->Find("Off")) child->gameObject()->SetActive(!on);
}

}  // namespace

void GameForm::BindProps() {
  Engine::Transform* root = transform();
  Btn_LuckyLudo = Get<Engine::Button>(root, "Content/PlayersLudos/Player_0/Btn_LuckyLudo");
  Text_LuckyLudoNum = Get<Engine::Text>(root, "Content/PlayersLudos/Player_0/Btn_LuckyLudo/Text");
  Btn_Shield = Get<Engine::Button>(root, "Content/Btn_Shield");
  Text_ShieldNum = Get<Engine::Text>(root, "Content/Btn_Shield/Text");
  Btn_Emoji = Get<Engine::Button>(root, "Content/BottomBtns/Btn_Emoji");
  EmojiListContent = Get<Engine::Transform>(root, "Content/EmojiList/Viewport/Content");
  // The list object sits two levels above its content (EmojiList/Viewport/Content), so both
  // parents are checked before it is taken.
  if (EmojiListContent && EmojiListContent->parent() && EmojiListContent->parent()->parent())
    EmojiList = EmojiListContent->parent()->parent()->gameObject();
  Btn_Withdraw = Get<Engine::Button>(root, "Content/BottomBtns/Btn_Withdraw");
  Text_Cash = Get<Engine::Text>(root, "Content/BottomBtns/Btn_Withdraw/Text_Cash");
  WithdrawProgressFG = Get<Engine::Image>(root, "Content/BottomBtns/Btn_Withdraw/ProgressBG/ProgressFG");
  Text_Progress = Get<Engine::Text>(root, "Content/BottomBtns/Btn_Withdraw/ProgressBG/Text_Progress");
  Btn_TurnTable = Get<Engine::Button>(root, "Content/BottomBtns/Btn_TurnTable");
  Btn_Shake = Get<Engine::Button>(root, "Content/Btn_Shake");
  Btn_TreasureBox = Get<Engine::Button>(root, "Content/Btn_Treasure_box");
  if (Btn_TreasureBox) {
    TreasureBoxRedPoint = Get<RedPoint>(Btn_TreasureBox->transform(), "Icon/RedPoint");
    TreasureBoxText = Get<Engine::Text>(Btn_TreasureBox->transform(), "TimeText");
  }
  Btn_StagePass = Get<Engine::Button>(root, "Content/Btn_StagePass");
  Text_DoubleDice = Get<Engine::Text>(root, "Content/DoubleDiceBG/Text_DoubleDice");
  BetBg = Get<Engine::GameObject>(root, "Content/BetBg");
  BetBgImage = Get<Engine::Image>(root, "Content/BetBg");
  Text_Bet = Get<Engine::Text>(root, "Content/BetBg/Text_BetNum");
  BetLeftTopPos = Get<Engine::Transform>(root, "Content/BetLeftTopPos");
  BetCenterPos = Get<Engine::Transform>(root, "Content/BetCenterPos");
  MonoRuleBG = Get<Engine::Transform>(root, "Content/MonoRuleBG");
  if (MonoRuleBG) {
    // The resting place is recorded before anything moves the banner; RunCollectBanner puts it
    // back there before and after each run.
    MonoRuleBGPos = MonoRuleBG->position();
    MonoText1 = Get<Engine::Text>(MonoRuleBG.get(), "Content/Text1");
    MonoText2 = Get<Engine::Text>(MonoRuleBG.get(), "Content/Text2");
    MonoCountText = Get<Engine::Text>(MonoRuleBG.get(), "Content/ImageNode/CountText");
  }

  // Skips a button that was not found, so a layout without one of them still binds the rest. The
  // lookups above must therefore come first.
  const auto bind = [this](const Engine::Ref<Engine::Button>& button, void (GameForm::*handler)()) {
    if (button) button->onClick.AddListener([this, handler] { (this->*handler)(); }, this);
  };
  bind(Btn_LuckyLudo, &GameForm::OnLuckyLudoClick);
  bind(Btn_Shield, &GameForm::OnShieldClick);
  bind(Btn_Emoji, &GameForm::OnEmojiClick);
  bind(Btn_Withdraw, &GameForm::OnWithdrawClick);
  bind(Btn_TurnTable, &GameForm::OnTurnTableClick);
  bind(Btn_Shake, &GameForm::OnShakeClick);
  bind(Btn_TreasureBox, &GameForm::OnTreasureBoxClick);
  bind(Btn_StagePass, &GameForm::OnStagePassClick);
  if (GlobalLogicManager::Instance().IsNativeFlow()) SetActive(Btn_Withdraw, false);
  ShowShake(Btn_Shake, ShakeStored());
  InitEmojiList();
}

// ---------------------------------------------------------------- props

void GameForm::RefreshPropUI() {
  const GameData& data = GameDataManager::Instance().GetGameData();
  if (Text_LuckyLudoNum) Text_LuckyLudoNum->SetText(Framework::TextFormat::Format("x {0}", data.mLuckyLudoNum));
  if (Text_ShieldNum) Text_ShieldNum->SetText(Framework::TextFormat::Format("x {0}", data.mShieldNum));
}

void GameForm::OnLuckyLudoClick() {
  GameManager& game = Game();
  // Works only on the player's own turn and while a roll is still open.
  if (game.CurRollTeam != game.PlayerSelectTeam || !game.CanRoll) return;
  PlayBtnSound(ButtonSoundId);
  if (GameDataManager::Instance().GetGameData().mLuckyLudoNum > 0) {
    // Closing the roll before the item is spent makes a second click stop at the check above, so
    // one turn cannot use up two items.
    game.CanRoll = false;
    GameDataManager::Instance().AddLuckyLudo(-1);
    RefreshPropUI();
    RollDice(game.PlayerSelectTeam, true);
    return;
  }
  // With none left, CanRoll stays as it is, so the player can still roll normally if the offer is
  // turned down.
  OpenPropOffer(true);
}

void GameForm::OnShieldClick() {
  PlayBtnSound(ButtonSoundId);
  // The button only leads to the offer, and only when no shield is held.
  if (GameDataManager::Instance().GetGameData().mShieldNum > 0) return;
  OpenPropOffer(false);
}

// Opens the offer dialog for one item and passes along what its ad action does. The lucky dice is
// rolled at once and never enters the held count, whereas the shield is added to the stored count.
// The callbacks hold a Ref instead of a bare this, because the form may be gone by the time the
// dialog calls back.
void GameForm::OpenPropOffer(bool luckyDice) {
  const Engine::Ref<GameForm> self(this);
  std::function<void()> adAction;
  if (luckyDice) {
    adAction = [self] {
      if (!self) return;
      Game().CanRoll = false;
      self->RollDice(Game().PlayerSelectTeam, true);
    };
  } else {
    adAction = [self] {
      GameDataManager::Instance().AddShieldNum(1);
      // The shield is granted with or without the form; only the label refresh needs it.
      if (self) self->RefreshPropUI();
    };
  }
  const PropData prop{luckyDice ? PropType::LuckyLudo : PropType::Shield, 1};
  const std::string title = luckyDice ? GetString("GameForm.GetLickyDice") : GetString("GameForm.GetShieldDice");
  UiManager::Instance().OpenUIForm(
      UIFormId::PropGetForm,
      std::any(PropGetFormData::Create({prop}, title, GetString("GameForm.GetProp"), GetString("GameForm.GiveUpProp"),
                                       std::move(adAction), {}, false)));
}

// ---------------------------------------------------------------- emoji

void GameForm::InitEmojiList() {
  SetActive(EmojiList, false);
  if (!EmojiListContent || !EmojiItem) return;
  for (size_t i = 0; i < EmojiDatas.size(); ++i) {
    Engine::GameObject* item = Engine::Instantiate(*EmojiItem, EmojiListContent.get());
    if (!item) continue;
    // One row, centred in the list.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(item->transform())) {
      // Offsets are counted from the middle of the row: five items get -2 to 2, four get -1.5 to
      // 1.5. At a width of 100 the first of five stands at x = -200.
      const float offset = static_cast<float>(i) - static_cast<float>(EmojiDatas.size() - 1) / 2.0f;
      rect->SetAnchoredPosition(Engine::Vector2(offset * rect->sizeDelta().x, 0));
    }
    if (auto icon = Get<Engine::Image>(item->transform(), "Icon_Emoji")) icon->SetSprite(EmojiDatas[i].sprite);
    if (auto* button = item->GetComponent<Engine::Button>()) {
      // Copied per item, so each button keeps its own index.
      const int index = static_cast<int>(i);
      button->onClick.AddListener([this, index] { OnEmojiItemClick(index); }, this);
    }
  }
}

bool GameForm::IsEmojiListShown() const { return EmojiList && EmojiList->activeSelf(); }

void GameForm::OnEmojiClick() {
  PlayBtnSound(ButtonSoundId);
  SetActive(EmojiList, !IsEmojiListShown());
}

void GameForm::OnEmojiItemClick(int index) {
  PlayBtnSound(ButtonSoundId);
  if (index < 0 || index >= static_cast<int>(EmojiDatas.size())) return;
  SetActive(EmojiList, false);
  // The choice goes out as an event and is not drawn here; OnUIChange shows the bubble, and for
  // this event only in Online and Quick mode.
  UIChange::Fire(this, UIChangeEventType::ShowEmoji,
                 std::any(ShowEmojiData::Create(Game().PlayerSelectTeam, EmojiDatas[static_cast<size_t>(index)].emojiType)));
}

// The first entry of the type wins; without one the result is null.
Engine::Sprite* GameForm::GetEmojiByType(EmojiType type) const {
  for (const EmojiData& entry : EmojiDatas) {
    if (entry.emojiType == type) return entry.sprite;
  }
  return nullptr;
}

void GameForm::ShowEmoji(const ShowEmojiData& data) {
  PlayerLudoUI* seat = GetPlayerLudoUI(data.chessTeam);
  if (!seat) return;
  SetActive(seat->EmojiBg, true);
  if (seat->EmojiIcon) seat->EmojiIcon->SetSprite(GetEmojiByType(data.emojiType));
  // The previous emoji's timer has to go first, or it would hide the new bubble before its own
  // time is up.
  seat->EmojiTimer.Cancel();
  const Engine::Ref<Engine::GameObject> bubble = seat->EmojiBg;
  seat->EmojiTimer = Engine::Timer::Once(EmojiManager::EmojiShowTime, [bubble] { SetActive(bubble, false); }, this);
}

// ---------------------------------------------------------------- pot

void GameForm::SetBetText(double value) {
  if (Text_Bet) Text_Bet->SetText(Framework::TextFormat::Format("{0:N0}", value));
}

// Stops everything that would still touch the pot, the banner or the treasure box text. The
// badge's tweens are not kept in members; KillAll finds them by the badge transform, so a new
// badge tween needs the same SetTarget as those in InitBetUI and GetBet.
void GameForm::StopBetAnimations() {
  TreasureBoxTimer.Cancel();
  InitBetTimer.Cancel();
  GetBetTimer.Cancel();
  MonoTweener.Kill();
  if (BetBg) Engine::Tweens::KillAll(BetBg->transform());
}

// Gives an empty reference for a seat without a head image.
Engine::Ref<Engine::Transform> GameForm::HeadOf(const PlayerLudoUI& seat) {
  return seat.Image_Head ? Engine::Ref<Engine::Transform>(seat.Image_Head->transform()) : nullptr;
}

// Only the start is given here. The end is whatever EndTransform_HB holds, so callers set that
// first.
void GameForm::FlyRedPacket(const Engine::Ref<Engine::Transform>& from) {
  AssetEffectManager::Instance().ShowAssetEffect(AssetEffectData(AssetType::HongBao, 10, 0, true, {}, from));
}

// A closed screen's objects are no fly target: red packets land on the top bar again.
void GameForm::ReleaseFlyTarget() {
  AssetEffectManager& effects = AssetEffectManager::Instance();
  Engine::Transform* target = effects.EndTransform_HB.get();
  // Only a target inside this form is replaced; one that another screen has set is left alone.
  if (target != nullptr && target->IsChildOf(transform())) effects.EndTransform_HB = PlayerInfoForm::HongBaoTransform;
}

// Opens the match with the pot: the badge appears enlarged at the centre, packets fly in, the
// number counts up, and then the badge moves to its corner. Without a pot the badge is hidden and
// none of this runs, the collect banner included.
void GameForm::InitBetUI() {
  const int pot = Game().CurBetMoney;
  if (pot <= 0) {
    SetActive(BetBg, false);
    return;
  }
  SetActive(BetBg, true);
  if (Text_Bet) Text_Bet->SetText("0");
  if (BetBg && BetCenterPos) {
    BetBg->transform()->SetPosition(BetCenterPos->position());
    BetBg->transform()->SetLocalScale(Engine::Vector3(kBadgeCentreScale, kBadgeCentreScale, 1));
  }
  // The stakes fly from the heads into the pot; they move no balance.
  AssetEffectManager::Instance().EndTransform_HB = BetCenterPos;
  for (size_t seat = 0; seat < playerLudoUIs.size() && seat < 4; ++seat) {
    // Unless four play, only seats 0 and 2 send a packet.
    if (Game().CurPlayerNum != 4 && seat != 0 && seat != 2) continue;
    FlyRedPacket(HeadOf(playerLudoUIs[seat]));
  }
  Engine::TimerSpec spec;
  spec.duration = BetTimerTime;
  spec.owner = this;
  // The number rises in proportion to t until BetUITime: for a pot of 400 it reads 200 halfway.
  // After that the exact pot is written, so the count cannot end on a rounded or skipped value.
  // The pot is captured by value, so a later change of CurBetMoney does not disturb the count.
  spec.onUpdate = [this, pot](float t) {
    if (t <= BetUITime)
      SetBetText(static_cast<double>(pot) * t / BetUITime);
    else if (Text_Bet)
      Text_Bet->SetText(std::to_string(pot));
  };
  spec.onComplete = [this] {
    if (!BetBg || !BetLeftTopPos) return;
    Engine::Tweens::Move(BetBg->transform(), BetLeftTopPos->position(), BetTweenerTime).SetTarget(BetBg->transform()).SetOwner(this);
    // Move and scale run for the same time; the follow-up hangs on the scale alone, so it starts
    // once.
    Engine::Tweens::Scale(BetBg->transform(), 1.0f, BetTweenerTime)
        .SetTarget(BetBg->transform())
        .SetOwner(this)
        .OnComplete([this] {
          if (Game().CurGameMode == GameMode::Collect) RunCollectBanner();
        });
  };
  InitBetTimer = Engine::Timer::Start(std::move(spec));
}

// Slides the banner to the centre, holds it for MonoRuleWaitTime, slides it out and returns it to
// its resting place. The caller checks for Collect mode.
void GameForm::RunCollectBanner() {
  if (!MonoRuleBG) return;
  MonoRuleBG->SetPosition(MonoRuleBGPos);
  MonoTweener.Kill();
  Engine::Transform* banner = MonoRuleBG.get();
  // Both X positions are worked out while the banner still rests at its starting place, before the
  // first slide moves it.
  const float centreX = LayoutUnits::ToWorldPoint(*banner, Engine::Vector3(MonoRuleCentreX, 0, 0)).x;
  const float exitX = LayoutUnits::ToWorldPoint(*banner, Engine::Vector3(MonoRuleExitX, 0, 0)).x;
  auto leave = [this, banner, exitX] {
    // The second slide takes over MonoTweener, so killing that one handle stops the banner in
    // either phase.
    MonoTweener = Engine::Tweens::MoveX(banner, exitX, MonoRuleMoveTime)
                      .SetDelay(MonoRuleWaitTime)
                      .SetOwner(this)
                      .OnComplete([this] {
                        if (MonoRuleBG) MonoRuleBG->SetPosition(MonoRuleBGPos);
                      });
  };
  MonoTweener = Engine::Tweens::MoveX(banner, centreX, MonoRuleMoveTime).SetOwner(this).OnComplete(leave);
}

// Starts the payout at the match end. With no pot, or without the badge or its centre mark, it
// goes straight to the result screen; otherwise that screen waits for PayOutBet's timer.
void GameForm::GetBet() {
  if (Game().CurBetMoney <= 0 || !BetBg || !BetCenterPos) {
    Game().ShowResultForm();
    return;
  }
  Engine::Tweens::Move(BetBg->transform(), BetCenterPos->position(), BetTweenerTime).SetTarget(BetBg->transform()).SetOwner(this);
  Engine::Tweens::Scale(BetBg->transform(), kBadgeCentreScale, BetTweenerTime)
      .SetTarget(BetBg->transform())
      .SetOwner(this)
      .OnComplete([this] { PayOutBet(); });
}

void GameForm::PayOutBet() {
  GameManager& game = Game();
  const int pot = game.CurBetMoney;
  std::vector<int> rankings;
  for (const PlayerLudoUI& seat : playerLudoUIs) {
    const ChessTeamData* team = game.IsTeamActive(seat.chessTeam) ? game.GetChessTeamDataByTeam(seat.chessTeam) : nullptr;
    // A seat without an active team still gets an entry, because PayBet uses the position in the
    // list as the seat number. The largest int is beyond any paid place, so such a seat never
    // wins.
    rankings.push_back(team ? team->ranking : std::numeric_limits<int>::max());
  }
  const GameFormRules::BetPayout payout = GameFormRules::PayBet(pot, game.CurPlayerNum, rankings);
  // The pot flies from the centre to each winner's head, one after the other.
  for (int seat : payout.winnerSeats) {
    if (seat < 0 || seat >= static_cast<int>(playerLudoUIs.size())) continue;
    const Engine::Ref<Engine::Transform> head = HeadOf(playerLudoUIs[static_cast<size_t>(seat)]);
    // The shared target is changed before each flight, so each packet heads for its own winner.
    AssetEffectManager::Instance().EndTransform_HB = head;
    FlyRedPacket(BetCenterPos);
  }
  QZDebug::LogWarning("targetLeftBet=" + std::to_string(payout.targetLeftBet));
  const int left = payout.targetLeftBet;
  Engine::TimerSpec spec;
  spec.duration = BetTimerTime;
  spec.owner = this;
  // Counts down from the pot to what stays. With a pot of 4000 and 1500 left, halfway reads 0.5 *
  // 2500 + 1500 = 2750; past BetUITime the exact remainder is written.
  spec.onUpdate = [this, pot, left](float t) {
    if (t <= BetUITime)
      SetBetText((1.0 - t / BetUITime) * (pot - left) + left);
    else if (Text_Bet)
      Text_Bet->SetText(std::to_string(left));
  };
  // The result screen opens only after the full timer, not when the number stops.
  spec.onComplete = [] { Game().ShowResultForm(); };
  GetBetTimer = Engine::Timer::Start(std::move(spec));
}

// ---------------------------------------------------------------- side panels

void GameForm::RefreshCollectUI() {
  GameManager& game = Game();
  const bool collect = game.CurGameMode == GameMode::Collect;
  for (PlayerLudoUI& seat : playerLudoUIs) {
    SetActive(seat.CollectLayout, collect);
    if (!collect) continue;
    const ChessTeamData* team = game.GetChessTeamDataByTeam(seat.chessTeam);
    if (!team) continue;
    // Boxes light up from the first: a team with 2 boxes shows n = 1 and 2 and hides 3 and 4.
    // Outside Collect mode the whole layout is hidden.
    for (int n = 1; n <= 4; ++n) SetActive(seat.CollectBoxes[static_cast<size_t>(n - 1)], team->getBoxNum >= n);
  }
}

void GameForm::RefreshAsset() {
  std::string mark = "$";
  std::string mission = "Redwithdraw04";
  // The country picks both the currency mark and the mission whose amount and cost are shown;
  // countries not listed use the defaults above.
  switch (RegionInfoManager::Instance().GetCountry()) {
    case Country::India: mark = "RP", mission = "Redwithdraw03"; break;
    case Country::Indonesia: mark = "IDR", mission = "Redwithdraw02"; break;
    default: break;
  }
  const QZNormalStrategyWithdrawTaskData* task = GetCashManager::Instance().GetNormalStrategyWithdrawTaskData(mission, true);
  // Without a task the texts and the bar keep their last values.
  if (!task) return;
  if (Text_Cash) Text_Cash->SetText(mark + " " + GameFormRules::CashAmountText(task->getRewardAmount));
  const float fill = GameFormRules::WithdrawFill(AssetManager::Instance().LocalHongBaoAllNum, task->getCostAssets);
  if (WithdrawProgressFG) WithdrawProgressFG->SetFillAmount(fill);
  // The bar gets the fill as it is, while the text is held to 0 to 100 and cut to a whole percent:
  // 0.678 shows 67%, and 1.5 shows 100%.
  if (Text_Progress)
    Text_Progress->SetText(Framework::TextFormat::Format("{0:N0}%", static_cast<int>(std::clamp(fill, 0.0f, 1.0f) * 100)));
}

void GameForm::OnTurnTableClick() {
  PlayBtnSound(ButtonSoundId);
  UiManager::Instance().OpenUIForm(UIFormId::TurntableForm, std::any(TurntableFormData{TurntableType::Normal, false}));
  QZTalkingDataManager::Instance().OnEvent("LuckyWheel_Inside", true);
}

void GameForm::OnWithdrawClick() {
  PlayBtnSound(ButtonSoundId);
  UiManager::Instance().OpenUIForm(UIFormId::GetCashForm, std::any(RegionInfoManager::Instance().GetCountry()));
  QZTalkingDataManager::Instance().OnEvent("Cashcard_Inside", true);
}

void GameForm::OnShakeClick() {
  PlayBtnSound(ButtonSoundId);
  // The new state is the reverse of the stored value, not of what the button happens to show.
  const bool on = ShakeStored();
  ShowShake(Btn_Shake, !on);
  if (Framework::SettingComponent* setting = GameEntryBase::Setting()) {
    setting->SetBool(kShakeKey, !on);
    setting->Save();
  }
}

void GameForm::OnTreasureBoxClick() {
  PlayBtnSound(ButtonSoundId);
  UiManager::Instance().OpenUIForm(UIFormId::TreasureBoxForm, std::any(false));
}

void GameForm::RefreshTreasureBox() {
  const TreasureBoxManager& boxes = TreasureBoxManager::Instance();
  const int count = boxes.treasureBoxData.mBoxCount;
  // The badge shows the held count, 0 included.
  if (TreasureBoxRedPoint) TreasureBoxRedPoint->ShowAllCount(count);
  if (TreasureBoxText) TreasureBoxText->SetText("");
  if (!boxes.IsOpening()) return;
  const auto show = [this] {
    if (TreasureBoxText) TreasureBoxText->SetText(TreasureBoxManager::Instance().GetOpenTimeString());
  };
  // The time is written at once, not left to the first tick. Cancelling before the restart keeps
  // repeated refreshes from running several timers side by side.
  show();
  TreasureBoxTimer.Cancel();
  TreasureBoxTimer = Engine::Timer::Repeat(1.0f, show, this);
}

void GameForm::OnStagePassClick() { Game().TestPassStage(); }

void GameForm::RefreshTextUI() {
  if (Text_DoubleDice) Text_DoubleDice->SetText(GetString("GameForm.DoubleDice"));
  if (MonoText1) MonoText1->SetText(GetString("GameForm.MonoText1"));
  if (MonoText2) MonoText2->SetText(GetString("GameForm.MonoText2"));
  if (MonoCountText) MonoCountText->SetText(Framework::TextFormat::Format("x{0}", GameManager::CollectModeWinCondition));
}

void GameForm::OnUIChange(const void* sender, const Framework::GameEventArgs& e) {
  MyVQXUGuiForm::OnUIChange(sender, e);
  const auto* change = dynamic_cast<const QZ::Main::UIChangeEventArgs*>(&e);
  if (!change) return;
  // The pointer form of any_cast gives null when the event carries something else, so such an
  // event is ignored instead of throwing. The data belongs to the event and is used only during
  // this call.
  const auto emoji = [change]() -> const ShowEmojiData* { return std::any_cast<ShowEmojiData>(&change->UserData); };
  const GameMode mode = Game().CurGameMode;
  switch (change->EventType) {
    case UIChangeEventType::RefreshProp: RefreshPropUI(); break;
    case UIChangeEventType::RefreshAsset: RefreshAsset(); break;
    // Rolls straight away; the held count is neither checked nor reduced here.
    case UIChangeEventType::UseLuckyDice: RollDice(Game().PlayerSelectTeam, true); break;
    case UIChangeEventType::RefreshTreasureBox: RefreshTreasureBox(); break;
    case UIChangeEventType::ShowEmoji:
      if ((mode == GameMode::Online || mode == GameMode::Quick) && emoji()) ShowEmoji(*emoji());
      break;
    // Unlike ShowEmoji, this one shows the bubble in every mode.
    case UIChangeEventType::ForceShowEmoji:
      if (emoji()) ShowEmoji(*emoji());
      break;
    case UIChangeEventType::RefreshDice: RefreshDiceUI(false); break;
    case UIChangeEventType::RefreshCollect: RefreshCollectUI(); break;
    case UIChangeEventType::InitBet: InitBetUI(); break;
    case UIChangeEventType::GetBet: GetBet(); break;
    default: break;
  }
}

}  // namespace QZ::Main
