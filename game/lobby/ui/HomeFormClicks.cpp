// The lobby's buttons: each opens its screen by form id.

#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/economy/AssetManager.h"
#include "game/economy/AssetSelectFormData.h"
#include "game/economy/ui/GetCashFormData.h"
#include "game/lobby/OnLineManager.h"
#include "game/lobby/PropData.h"
#include "game/lobby/TurntableManager.h"
#include "game/lobby/ui/HomeForm.h"
#include "game/match/CreateGameData.h"
#include "game/match/GameDataManager.h"
#include "game/match/GameManager.h"
#include "game/match/GameStateChangeEventArgs.h"
#include "game/match/ui/FormFind.h"
#include "game/platform/QZSDKLogicManager.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/startup/RegionInfoManager.h"
#include "game/startup/UIChange.h"
#include "game/startup/tables/QZStageInfo.h"
#include "game/startup/ui/ConfirmFormData.h"
#include "game/startup/ui/GameForms.h"
#include "framework/utility/TimeSpan.h"

namespace QZ::Main {

using FormFind::GetString;

namespace {

// The form receives `userData` as a std::any, so its stored type matters: a form that casts to one
// exact type sees nothing if another is passed. Forms without input get an empty one.
void Open(UIFormId id, std::any userData = {}) {
  GameForms::Open(id, std::move(userData), UiFormOpenType::Immediately);
}

void Event(const char* name) { QZTalkingDataManager::Instance().OnEvent(name, true); }

// Takes a localization key, not finished text; the lookup happens here and the dialog gets the
// result as its user data.
void Toast(const std::string& key) { Open(UIFormId::MsgDialogForm, GetString(key)); }

// Null for a mode with no entry in the chain, such as Quick or Local, and also for a listed mode
// whose optional is still empty. The result points into the game data rather than copying it, so
// use it at once.
const GameModeData* ModeOf(GameMode mode) {
  const GameData& data = GameDataManager::Instance().GetGameData();
  const std::optional<GameModeData>* found = mode == GameMode::Online    ? &data.OnLineModeData
                                             : mode == GameMode::Collect ? &data.CollectModeData
                                             : mode == GameMode::Stage   ? &data.StageModeData
                                                                         : nullptr;
  // Two tests are needed: `found` is the choice of mode, `*found` asks whether that optional holds
  // a value.
  return found && *found ? &**found : nullptr;
}

// Missing data counts as locked. Quick would therefore come out as locked here, which is why
// OnOnlineModeClick leaves it out of this check.
bool Unlocked(GameMode mode) {
  const GameModeData* data = ModeOf(mode);
  return data != nullptr && data->IsUnlock();
}

// The two claim records of the online red packet; none when either
// mission is at its daily limit.
bool OnlineClaimsAvailable() {
  // Both lookups finish before their results are combined, so the advert mission is asked for even
  // when the normal one finds nothing.
  AssetManager& assets = AssetManager::Instance();
  const bool normal = assets
                          .GetAssetFormData("OnLine", "Online", "", true, AssetReceiveType::RefreshUI,
                                            static_cast<int>(UIFormId::AssetReceiveForm))
                          .has_value();
  const bool advert = assets
                          .GetAssetFormData("OnLineAd", "Online", "", true, AssetReceiveType::RefreshUI,
                                            static_cast<int>(UIFormId::AssetReceiveForm))
                          .has_value();
  // Fired whatever the lookups found, so merely asking also refreshes the red points.
  UIChange::Fire(nullptr, UIChangeEventType::RefreshRedPoint);
  return normal && advert;
}

}  // namespace

// Nothing here removes earlier listeners, so a second call would register every handler again. A
// button absent from the layout is skipped. Btn_Luck7 and Btn_Lucky share one handler.
void HomeForm::BindButtons() {
  auto bind = [this](const Engine::Ref<Engine::Button>& button, void (HomeForm::*handler)()) {
    // `handler` is captured by value because the click comes long after `bind` has returned and
    // its parameters are gone.
    if (button) button->onClick.AddListener([this, handler] { (this->*handler)(); }, this);
  };
  bind(Btn_SavePot, &HomeForm::OnSavePotClick);
  bind(Btn_Withdraw, &HomeForm::OnWithdrawClick);
  bind(Btn_GetCashDaily, &HomeForm::OnGetCashDailyClick);
  bind(Btn_Luck7, &HomeForm::OnLuckyClick);
  bind(Btn_Lucky, &HomeForm::OnLuckyClick);
  bind(Btn_Jifen, &HomeForm::OnJifenQiangClick);
  bind(Btn_KuaiTixian, &HomeForm::OnKuaiTixianClick);
  bind(Btn_Sign, &HomeForm::OnSignClick);
  bind(Btn_Task, &HomeForm::OnTaskClick);
  bind(Btn_Achieve, &HomeForm::OnAchieveClick);
  bind(Btn_Share, &HomeForm::OnShareClick);
  bind(Btn_TurnTable, &HomeForm::OnTurntableClick);
  bind(Btn_OnLineRdp, &HomeForm::OnOnLineClick);
  bind(Btn_TreasureBox, &HomeForm::OnTreasureBoxClick);
  bind(Btn_Local, &HomeForm::OnLocalClick);
  bind(Btn_Stage, &HomeForm::OnStageClick);
  bind(Btn_ClickRP, &HomeForm::OnDianjihongbaoClick);
  // The mode buttons pass an argument, which the parameterless handler type taken by `bind` does
  // not allow, so they get their own lambdas.
  if (Btn_Quick) Btn_Quick->onClick.AddListener([this] { OnOnlineModeClick(GameMode::Quick); }, this);
  if (Btn_Matching) Btn_Matching->onClick.AddListener([this] { OnOnlineModeClick(GameMode::Online); }, this);
  if (Btn_Collect) Btn_Collect->onClick.AddListener([this] { OnOnlineModeClick(GameMode::Collect); }, this);
  if (SlotButton) SlotButton->onClick.AddListener([] { Open(UIFormId::SlotMachinesForm); }, this);
}

void HomeForm::OnSavePotClick() {
  PlayBtnSound(ButtonSoundId);
  Open(UIFormId::SavePotForm);
}

void HomeForm::OnWithdrawClick() {
  PlayBtnSound(ButtonSoundId);
  GetCashFormData data;
  // Read on each tap, so the cash form is told the country that holds now.
  data.mCountry = RegionInfoManager::Instance().GetCountry();
  Open(UIFormId::GetCashForm, data);
  Event(QZTalkingDataManager::Main_Cashcard);
}

void HomeForm::OnGetCashDailyClick() { PlayBtnSound(ButtonSoundId); }
void HomeForm::OnShareClick() { PlayBtnSound(ButtonSoundId); }

void HomeForm::OnLuckyClick() {
  PlayBtnSound(ButtonSoundId);
  Open(UIFormId::LuckyForm);
  Event(QZTalkingDataManager::Main_Lucky7);
}

void HomeForm::OnJifenQiangClick() {
  PlayBtnSound(ButtonSoundId);
  if (Hand && Hand->activeSelf()) Hand->SetActive(false);
  QZSDKLogicManager::Instance().Velhanh5NativeScene(false);
  Event(QZTalkingDataManager::JifenQiangClick);
}

void HomeForm::OnKuaiTixianClick() {
  Open(UIFormId::FastWithdrawalForm);
  Event(QZTalkingDataManager::Main_RouletteClick);
}

void HomeForm::OnSignClick() {
  PlayBtnSound(ButtonSoundId);
  Event(QZTalkingDataManager::Main_Sign);
  Open(UIFormId::SignForm);
}

void HomeForm::OnTaskClick() {
  PlayBtnSound(ButtonSoundId);
  Open(UIFormId::TaskForm);
  Event(QZTalkingDataManager::Main_Task);
}

void HomeForm::OnAchieveClick() {
  PlayBtnSound(ButtonSoundId);
  Open(UIFormId::AchieveForm);
  Event(QZTalkingDataManager::Main_Achievement);
}

void HomeForm::OnTurntableClick() {
  PlayBtnSound(ButtonSoundId);
  Open(UIFormId::TurntableForm, TurntableFormData{TurntableType::Normal, false});
  Event(QZTalkingDataManager::Main_Turntable);
}

void HomeForm::OnTreasureBoxClick() {
  PlayBtnSound(ButtonSoundId);
  // This `false` reaches the form as a bool inside the std::any, which is not the same as passing
  // no data.
  Open(UIFormId::TreasureBoxForm, false);
  Event(QZTalkingDataManager::Main_Box);
}

void HomeForm::OnSetClick() {
  PlayBtnSound(ButtonSoundId);
  Open(UIFormId::SettingForm);
  Event(QZTalkingDataManager::Main_Setting);
}

void HomeForm::OnLocalClick() {
  PlayBtnSound(ButtonSoundId);
  // A local game goes straight to team selection, without the unlock and network checks of
  // OnOnlineModeClick; both hand the form a plain GameMode.
  Open(UIFormId::TeamSelectForm, GameMode::Local);
}

// The order of the checks decides what the player sees. A locked mode reports its lock even when
// offline, and Quick finishes its guide step before the network is checked, so an offline tap
// still ends the guide. The mode's event is sent only once the team screen has been opened.
void HomeForm::OnOnlineModeClick(GameMode mode) {
  PlayBtnSound(ButtonSoundId);
  if (mode == GameMode::Quick && mIsInQuickGuide) {
    // Cleared before the event goes out, so a listener that leads back here cannot fire the step a
    // second time.
    mIsInQuickGuide = false;
    UIChange::Fire(this, UIChangeEventType::GuideStep);
  }
  if (mode != GameMode::Quick && !Unlocked(mode)) {
    Toast(mode == GameMode::Online ? "HomeForm.OnLineLock" : "HomeForm.CollectLock");
    return;
  }
  if (Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable) {
    // The confirm action is empty on purpose of the flow: the dialog only informs, and the player
    // has to tap the mode again once connected.
    Open(UIFormId::QZConfirmForm, ConfirmFormData(
                                      GetString("Common.NetConnectFail"), [] {}, true, GetString("Common.Ok"),
                                      GetString("Common.Tip"), "Cancal"));
    return;
  }
  Open(UIFormId::TeamSelectForm, mode);
  // The last branch serves whatever is neither Quick nor Online; with the buttons bound above,
  // that is Collect.
  Event(mode == GameMode::Quick    ? QZTalkingDataManager::Main_Quick
        : mode == GameMode::Online ? QZTalkingDataManager::Main_Online
                                   : QZTalkingDataManager::Main_Mono);
}

void HomeForm::OnStageClick() {
  PlayBtnSound(ButtonSoundId);
  if (!Unlocked(GameMode::Stage)) {
    Toast("HomeForm.StageLock");
    return;
  }
  // The same action fills both callback places of the prop screen, so the stage starts whichever
  // of the two is called. It holds a bare `this`, so the lobby form must still exist at that
  // moment.
  auto start = [this] { StartStageGame(); };
  Open(UIFormId::PropGetForm,
       PropGetFormData::Create({{PropType::LuckyLudo, 1}, {PropType::Shield, 1}}, GetString("PropGet.LuckyProp"),
                               GetString("PropGet.LookADGet"), GetString("PropGet.Play"), start, start, true));
  Event(QZTalkingDataManager::Main_Stage);
}

void HomeForm::StartStageGame() {
  const QZStageInfo* row = GameDataManager::Instance().GetCurStageInfo();
  // Without a row for the current stage, nothing is set and no state change is fired; the lobby
  // simply stays.
  if (row == nullptr) return;
  // The game data is set before StartGame is fired, so that handlers of the state change find the
  // new stage. The player count is the AI count plus the player: AiNum 3 gives 4.
  GameManager::Instance().SetGameData(CreateGameData(
      GameMode::Stage, ChessTeam::Blue, static_cast<MapSize>(row->MapSize), row->AiNum + 1, row->ChessNum, 0));
  GameStateChangeEventArgs::FireOnHub(this, GameState::StartGame);
}

// The tests run from the cheapest answer to the last: already taken, then too early, then the
// daily limits. If a limit is reached, no screen or toast appears here, though the red points are
// still refreshed. The event is sent on every tap, whichever branch ran.
void HomeForm::OnOnLineClick() {
  PlayBtnSound(ButtonSoundId);
  const OnLineManager& online = OnLineManager::Instance();
  // Minutes are turned into ticks to match TotalTimeTick. The comparison below is strict, so a
  // total exactly equal to the period is already enough.
  const int64_t period = Framework::TimeSpan::FromMinutes(online.OnLineTimer).Ticks();
  if (online.onLineData.GetReward()) {
    Toast("Common.ReceiveToday");
  } else if (online.onLineData.TotalTimeTick() < period) {
    Toast("Common.TimeNotUp");
  } else if (OnlineClaimsAvailable()) {
    AssetSelectFormData data = AssetSelectFormData::Create("Online", "OnLine", "OnLineAd", 0);
    // Both choices end in OnGetOnline, so the packet counts as taken either way.
    data.NormalAction = [this] { OnGetOnline(); };
    data.AdAction = [this] { OnGetOnline(); };
    Open(UIFormId::AssetSelectForm, std::move(data));
  }
  Event(QZTalkingDataManager::Main_OnlineRedBag);
}

// Taking the packet starts a new five-minute period while both missions
// still have claims left today.
void HomeForm::OnGetOnline() {
  OnLineManager& online = OnLineManager::Instance();
  // The taken flag is saved before the claims are looked up. If no claims are left, it stays set
  // and further taps answer "Common.ReceiveToday".
  online.onLineData.SetGetReward(true);
  online.SaveData();
  RefreshOnLine();
  if (OnlineClaimsAvailable()) online.NewDayInit(true);
}

}  // namespace QZ::Main
