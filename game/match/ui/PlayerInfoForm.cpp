/*
 * Drives a status bar that stays above other screens and rearranges itself for the one below.
 * OnInit looks up the elements, wires the buttons and publishes the anchor transforms; OnOpen
 * subscribes to game state changes and draws a first state in the lobby layout. From then on the
 * bar is driven by events: OnUIChange sends each handled kind to the refresh method that rereads
 * the managers, so the form keeps no copy of balances or counts. Button handlers mostly open other
 * forms and leave the bar's layout to a later PlayeFormButtonShow event.
 */
#include "game/match/ui/PlayerInfoForm.h"

#include <cmath>

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/event/EventComponent.h"
#include "framework/utility/TextFormat.h"
#include "game/economy/AssetEffectManager.h"
#include "game/economy/AssetFormData.h"
#include "game/economy/AssetManager.h"
#include "game/lobby/TreasureBoxManager.h"
#include "game/match/GameDataManager.h"
#include "game/match/GameManager.h"
#include "game/match/GameStateChangeEventArgs.h"
#include "game/match/PlayerManager.h"
#include "game/match/ui/FormFind.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/startup/GlobalLogicManager.h"
#include "game/startup/RegionInfoManager.h"
#include "game/startup/UIChange.h"
#include "game/startup/ui/ConfirmFormData.h"
#include "game/startup/ui/LayoutUnits.h"
#include "game/startup/ui/UiManager.h"
#include "runtime/log/QZDebug.h"
#include "runtime/ui/UIUtils.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;
using FormFind::SetActive;

// Shared by the whole class and filled in OnInit, so they are null before the first form is
// initialised and afterwards refer to the one initialised last.
Engine::Ref<Engine::Transform> PlayerInfoForm::HongBaoTransform;
Engine::Ref<Engine::Transform> PlayerInfoForm::YuanBaoTransform;
Engine::Ref<Engine::Transform> PlayerInfoForm::SavePotTransform;
Engine::Ref<Engine::Transform> PlayerInfoForm::BoxTransform;

namespace {

bool GuideComplete() { return GameDataManager::Instance().GetGameData().mIsCompleteGameGuide; }
std::string Times(int value) { return Framework::TextFormat::Format("x{0}", value); }
void Analytics(const std::string& name) { QZTalkingDataManager::Instance().OnEvent(name, true); }

// Builds the handler afresh for subscribing and for unsubscribing. This works only while two
// handlers made from the same form and method compare equal, so both places must pass the same
// method.
Framework::EventHandler StateHandler(PlayerInfoForm* form,
                                     void (PlayerInfoForm::*method)(const void*, const Framework::GameEventArgs&)) {
  return Framework::EventHandler(form, method);
}

}  // namespace

void PlayerInfoForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  Top1 = Get<Engine::GameObject>(root, "Content/Top1");
  Top2 = Get<Engine::GameObject>(root, "Content/Top2");
  Image_Head = Get<Engine::Image>(root, "Content/Top1/PersonalCenterLayer/HeadBG/Mask/Image");
  Text_Level = Get<Engine::Text>(root, "Content/Top1/PersonalCenterLayer/LevelBG/Text_Level");
  Text_YuanBao = Get<Engine::Text>(root, "Content/Top1/YBLayer/Bg/CoinTxt");
  Text_YuanBaoHit = Get<Engine::Text>(root, "Content/Top1/YBLayer/Bg/CoinHitTxt");
  Text_GetCash = Get<Engine::Text>(root, "Content/Top1/Btn_GetCash/Text");
  Btn_Set = Get<Engine::GameObject>(root, "Content/Top1/Btn_Set");
  Btn_ExitLucky = Get<Engine::GameObject>(root, "Content/Top1/Btn_ExitLucky");
  Btn_ExitGame = Get<Engine::GameObject>(root, "Content/Top2/Btn_ExitGame");
  Box_Text = Get<Engine::Text>(root, "Content/Top2/BoxNode/BaseText");
  LuckyLudo_Text = Get<Engine::Text>(root, "Content/Top2/LuckyLudoNode/BaseText");
  Shield_Text = Get<Engine::Text>(root, "Content/Top2/ShieldNode/BaseText");
  HBLayer = Get<Engine::GameObject>(root, "Content/HBLayer");
  Text_HongBao = Get<Engine::Text>(root, "Content/HBLayer/Bg/CoinTxt");
  Text_HongBaoHit = Get<Engine::Text>(root, "Content/HBLayer/Bg/CoinHitTxt");
  GameHBPos = Get<Engine::Transform>(root, "Content/GameHBPos");
  HomeHBPos = Get<Engine::Transform>(root, "Content/HomeHBPos");

  // A button missing from the template is skipped without an error. The form is passed along as
  // the listener's owner.
  const auto bind = [this, root](const char* path, std::function<void()> handler) {
    if (auto button = Get<Engine::Button>(root, path)) button->onClick.AddListener(std::move(handler), this);
  };
  bind("Content/Top1/PersonalCenterLayer/HeadBG", [this] { OnPresonCenterClick(); });
  bind("Content/Top1/Btn_GetCash", [this] { OnGetCashClick(); });
  // Shares its handler with Btn_GetCash, so both entries follow the same native-flow rule and
  // report the same analytics event.
  bind("Content/HBLayer/HongBaoButton", [this] { OnGetCashClick(); });
  // Opens the cash form with a fixed country instead of the one from RegionInfoManager, and
  // bypasses OnGetCashClick with its sound, native-flow check and analytics.
  bind("Content/Top1/Btn_GetCash_1",
       [] { UiManager::Instance().OpenUIForm(UIFormId::GetCashForm, std::any(Country::Indonesia)); });
  bind("Content/Top1/Btn_Set", [this] { OnSetClick(); });
  bind("Content/Top1/Btn_ExitLucky", [this] { OnExitLuckyClick(); });
  bind("Content/Top2/Btn_ExitGame", [this] { OnExitGameClick(); });

  HongBaoTransform = Get<Engine::Transform>(root, "Content/HBLayer");
  YuanBaoTransform = Get<Engine::Transform>(root, "Content/Top1/YBLayer");
  SavePotTransform = Get<Engine::Transform>(root, "Content/Top1/Btn_SavePot");
  BoxTransform = Get<Engine::Transform>(root, "Content/Top2/BoxNode");
  // The fly effects end at these same anchors, so they must be assigned after the lookups above.
  AssetEffectManager& effects = AssetEffectManager::Instance();
  effects.EndTransform_HB = HongBaoTransform;
  effects.EndTransform_YB = YuanBaoTransform;
  effects.EndTransform_Box = BoxTransform;
  // The two icons are alternatives: the native flow shows Icon_HB and the other flow shows Icon.
  const bool native = GlobalLogicManager::Instance().IsNativeFlow();
  SetActive(Get<Engine::GameObject>(root, "Content/HBLayer/Icon_HB"), native);
  SetActive(Get<Engine::GameObject>(root, "Content/HBLayer/Icon"), !native);
}

void PlayerInfoForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  // Cleared on each open, so a CanResult state seen during an earlier opening does not carry over.
  canResult = false;
  if (Framework::EventComponent* hub = GameEntryBase::Event()) {
    const Framework::EventHandler handler = StateHandler(this, &PlayerInfoForm::OnGameStateChange);
    // The check prevents a second subscription, which would otherwise deliver each state change
    // twice.
    if (!hub->Check(GameStateChangeEventArgs::EventId(), handler)) hub->Subscribe(GameStateChangeEventArgs::EventId(), handler);
    subscribed_ = true;
  }
  ReloadHeadImage();
  RefreshAsset(nullptr);
  // The lobby layout is the starting point; a PlayeFormButtonShow event changes it when another
  // screen takes over.
  ButtonShow(UIFormId::HomeForm);
  RefreshUI();
}

// Undoes the subscription made in OnOpen. The flag is cleared first, so closing twice unsubscribes
// once, and the hub is looked up again because it may be gone by then.
void PlayerInfoForm::OnClose(bool isShutdown, const std::any& userData) {
  if (subscribed_) {
    subscribed_ = false;
    if (Framework::EventComponent* hub = GameEntryBase::Event()) {
      const Framework::EventHandler handler = StateHandler(this, &PlayerInfoForm::OnGameStateChange);
      if (hub->Check(GameStateChangeEventArgs::EventId(), handler)) hub->Unsubscribe(GameStateChangeEventArgs::EventId(), handler);
    }
  }
  MyVQXUGuiForm::OnClose(isShutdown, userData);
}

void PlayerInfoForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  MyVQXUGuiForm::OnDepthChanged(uiGroupDepth, depthInUIGroup);
  // Set after the base call so that the fixed order has the last word, whatever depth the form is
  // given in its group.
  if (Engine::Canvas* canvas = CachedCanvas()) canvas->SetSortingOrder(TopSortingOrder);
}

void PlayerInfoForm::OnGameStateChange(const void* /*sender*/, const Framework::GameEventArgs& e) {
  // The unchecked cast relies on the subscription: this handler is registered under
  // GameStateChangeEventArgs::EventId() alone.
  if (static_cast<const GameStateChangeEventArgs&>(e).EventType == GameState::CanResult) canResult = true;
}

// Hides both top groups and the three layout buttons, then turns on what the given screen needs,
// so nothing is left over from the previous layout. HBLayer is not part of that reset: the lucky
// screen and unlisted forms return early and leave it as it was.
void PlayerInfoForm::ButtonShow(QZ::Main::UIFormId formId) {
  SetActive(Top1, false);
  SetActive(Top2, false);
  SetActive(Btn_Set, false);
  SetActive(Btn_ExitGame, false);
  SetActive(Btn_ExitLucky, false);
  switch (formId) {
    case UIFormId::LuckyForm:
      SetActive(Btn_ExitLucky, true);
      SetActive(Top1, true);
      return;
    case UIFormId::GameForm:
      SetActive(Btn_ExitGame, true);
      // Btn_ExitGame is a child of Top2, so until the guide is complete the exit button stays
      // hidden even though it was just activated.
      SetActive(Top2, GuideComplete());
      if (HBLayer && GameHBPos) HBLayer->transform()->SetPosition(GameHBPos->position());
      break;
    case UIFormId::HomeForm:
      SetActive(Btn_Set, true);
      SetActive(Top1, true);
      // HBLayer is one object shared by both layouts and moved between two marker positions, so
      // its anchor for the fly effects moves with it.
      if (HBLayer && HomeHBPos) HBLayer->transform()->SetPosition(HomeHBPos->position());
      break;
    default: return;
  }
  SetActive(HBLayer, GuideComplete());
}

void PlayerInfoForm::RefreshUI() {
  const GameData& data = GameDataManager::Instance().GetGameData();
  if (Text_Level)
    Text_Level->SetText(Framework::TextFormat::Format("LV.{0}", PlayerManager::Instance().UserData().mPlayerLevel));
  if (Box_Text) Box_Text->SetText(Times(TreasureBoxManager::Instance().treasureBoxData.mBoxCount));
  if (LuckyLudo_Text) LuckyLudo_Text->SetText(Times(data.mLuckyLudoNum));
  if (Shield_Text) Shield_Text->SetText(Times(data.mShieldNum));
}

// Touches the level label alone; box and prop counts wait for their own events.
void PlayerInfoForm::LevelUp() {
  if (Text_Level)
    Text_Level->SetText(Framework::TextFormat::Format("Lv {0}", PlayerManager::Instance().UserData().mPlayerLevel));
}

// Floats a gain upwards from its balance and hides it at the end. The plus sign is part of the
// format, so the text suits gains only; RefreshAsset keeps the label hidden for other amounts. A
// change below 1e-6 is treated as none and starts no tween.
void PlayerInfoForm::PopHit(const Engine::Ref<Engine::Text>& hit, const Engine::Ref<Engine::Text>& balance,
                            double amount) {
  if (!hit || std::abs(amount) < 1e-6) return;
  // Every pop starts from the balance again, because the previous tween left the label at its
  // raised position.
  if (balance) hit->transform()->SetPosition(balance->transform()->position());
  hit->SetText(Framework::TextFormat::Format("+{0:N0}", amount));
  Engine::Transform* moving = hit->transform();
  // The callback runs when the tween ends, after this call has returned, so it holds its own Ref
  // instead of the reference parameter and tests it before use.
  const Engine::Ref<Engine::Text> shown = hit;
  // HitRise is in layout units while MoveY works on the world position, so the rise is converted
  // first. It must be read after the label is placed: from a world y of 3 and a converted rise of
  // 0.5, the target is 3.5.
  const float top = moving->position().y + LayoutUnits::ToWorldOffset(*moving, Engine::Vector3(0, HitRise, 0)).y;
  Engine::Tweens::MoveY(moving, top, HitTime).SetOwner(this).OnComplete([shown] {
    if (shown) shown->gameObject()->SetActive(false);
  });
}

// Redraws both balances and, when an offset is given, pops the amounts that grew. A null offset
// means a silent refresh that also hides leftover pops. With offsets of 5 and 0, the first label
// is shown and rises, while the second is hidden and PopHit returns at once.
void PlayerInfoForm::RefreshAsset(const AssetOffset* offset) {
  QZDebug::Log("RefreshAsset", "00FF00");
  const AssetManager& assets = AssetManager::Instance();
  if (Text_HongBao) Text_HongBao->SetText(Framework::TextFormat::Format("{0:N0}", assets.mLocalHongBaoNum));
  if (Text_YuanBao) Text_YuanBao->SetText(Framework::TextFormat::Format("{0:N0}", assets.mLocalYuanbaoNum));
  if (!offset) {
    SetActive(Text_HongBaoHit, false);
    SetActive(Text_YuanBaoHit, false);
    return;
  }
  // Activated before PopHit, because the previous pop switched the label off when it finished.
  SetActive(Text_HongBaoHit, offset->HongBaoOffset > 0);
  SetActive(Text_YuanBaoHit, offset->YuanBaoOffset > 0);
  PopHit(Text_HongBaoHit, Text_HongBao, offset->HongBaoOffset);
  PopHit(Text_YuanBaoHit, Text_YuanBao, offset->YuanBaoOffset);
}

// Without an icon or an image element, the current picture stays.
void PlayerInfoForm::ReloadHeadImage() {
  const std::string& icon = PlayerManager::Instance().UserData().mIconUrl;
  if (icon.empty() || !Image_Head) return;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test; it
  // accepts https addresses too. Other values are taken as sprite names in the atlas.
  if (icon.rfind("http", 0) == 0)
    UIUtils::GetNetImage(icon, Image_Head.get(), {}, {});
  else
    UIUtils::ReplaceImageInAtlas(Image_Head.get(), icon, false);
}

void PlayerInfoForm::RefreshTextUI() {
  if (Text_GetCash) Text_GetCash->SetText(GetString("GetCashForm.GetCash"));
}

void PlayerInfoForm::OnUIChange(const void* sender, const Framework::GameEventArgs& e) {
  MyVQXUGuiForm::OnUIChange(sender, e);
  // The event arrives as the base type, so one of another kind ends here after the base class has
  // handled it.
  const auto* change = dynamic_cast<const QZ::Main::UIChangeEventArgs*>(&e);
  if (!change) return;
  switch (change->EventType) {
    case UIChangeEventType::RefreshProp:
    case UIChangeEventType::RefreshTreasureBox: RefreshUI(); break;
    // The pointer form of any_cast yields null instead of throwing when the payload is empty or of
    // another type, and RefreshAsset then refreshes without a pop. Senders must store an
    // AssetOffset itself, not a pointer to one.
    case UIChangeEventType::RefreshAsset: RefreshAsset(std::any_cast<AssetOffset>(&change->UserData)); break;
    case UIChangeEventType::LevelUp: LevelUp(); break;
    case UIChangeEventType::ReloadHeadImage: ReloadHeadImage(); break;
    case UIChangeEventType::PlayeFormButtonShow:
      // An event without a UIFormId payload leaves the layout unchanged.
      if (const auto* id = std::any_cast<QZ::Main::UIFormId>(&change->UserData)) ButtonShow(*id);
      break;
    default: break;
  }
}

void PlayerInfoForm::OnPresonCenterClick() {
  PlayBtnSound(ButtonSoundId);
  UiManager::Instance().OpenUIForm(UIFormId::PersonCenterForm);
  Analytics("Main_Info");
}

void PlayerInfoForm::OnGetCashClick() {
  PlayBtnSound(ButtonSoundId);
  // In the native flow the click still makes its sound but opens nothing and is not reported.
  if (GlobalLogicManager::Instance().IsNativeFlow()) return;
  UiManager::Instance().OpenUIForm(UIFormId::GetCashForm, std::any(RegionInfoManager::Instance().GetCountry()));
  Analytics("Main_Withdraw");
}

void PlayerInfoForm::OnSetClick() {
  PlayBtnSound(ButtonSoundId);
  UiManager::Instance().OpenUIForm(UIFormId::SettingForm);
  Analytics("Main_Setting");
}

void PlayerInfoForm::OnExitLuckyClick() {
  PlayBtnSound(ButtonSoundId);
  // The lobby is opened before the lucky screen is asked to close, and that request goes out as an
  // event, not as a direct call.
  UiManager::Instance().OpenUIForm(UIFormId::HomeForm);
  UIChange::Fire(this, UIChangeEventType::CloseUI, std::any(UIFormId::LuckyForm));
}

void PlayerInfoForm::OnExitGameClick() {
  PlayBtnSound(ButtonSoundId);
  // The result form is shown from the callback handed to the confirm dialog, so this click alone
  // does not end the match.
  ConfirmFormData data(GetString("AskQuitGame.Message"), [] { GameManager::Instance().ShowResultForm(); }, false,
                       GetString("Common.Ok"), GetString("Common.Tip"), GetString("Common.Cancal"));
  UiManager::Instance().OpenUIForm(UIFormId::QZConfirmForm, std::any(data));
}

}  // namespace QZ::Main
