/*
 * Runs the cash-out screen, from showing the balance against a country's tiers to the withdraw
 * button's decision, reward advert and payout. OnInit binds the widgets, OnOpen settles Data and
 * draws, and OnClose destroys the tier items so that the next opening builds them afresh.
 * RefreshUI ends in OnCashItemClick, the same method a tap on a tier reaches, so both set the
 * selection, bar and amounts the same way. The withdraw button works through callbacks: IsClickBtn
 * stays set from the press until the step that ends the attempt clears it.
 */
#include "game/economy/ui/GetCashForm.h"

#include <cmath>

#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utility/TextFormat.h"
#include "game/economy/AssetManager.h"
#include "game/economy/CashNotice.h"
#include "game/economy/GetCashManager.h"
#include "game/economy/ui/FormBind.h"
#include "game/economy/ui/GetCashDecision.h"
#include "game/lobby/ReviewForm.h"
#include "game/lobby/TurntableManager.h"
#include "game/match/GameDataManager.h"
#include "game/match/PlayerManager.h"
#include "game/platform/AdManager.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/startup/RegionInfoManager.h"
#include "game/startup/widgets/ReferenceCollector.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;
using FormFind::SetActive;

namespace {

// An empty label reference is skipped, so callers need no check of their own.
void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

GetCashManager& Cash() { return GetCashManager::Instance(); }

}  // namespace

std::string GetCashForm::KText(double x) {
  // Cuts instead of rounding: 12999 becomes 12.999 and then "12k", and 9999.9 becomes "9999", so a
  // positive amount is not shown larger than it is.
  const double whole = std::trunc(x >= 10000 ? x / 1000 : x);
  return Framework::TextFormat::Format(x >= 10000 ? "{0}k" : "{0}", static_cast<long long>(whole));
}

void GetCashForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = root->Find("BG_GetCash");
  referenceCollector = Get<ReferenceCollector>(root, "BG_GetCash");
  TitleText = Get<Engine::Text>(root, "BG_GetCash/BaseImage/BaseImage/Text_Title");
  MoneyText = Get<Engine::Text>(root, "BG_GetCash/HBLayer/Bg/CoinTxt");
  MoneyTipText = Get<Engine::Text>(root, "BG_GetCash/HBLayer/Bg/CoinTxt/CoinTxt_1");
  listContent = Get<Engine::Transform>(root, "BG_GetCash/Content/Content");
  progress_Image = Get<Engine::Image>(root, "BG_GetCash/Content/ProgressNode/BaseImage/progress");
  moneyIcon_Image = Get<Engine::Image>(root, "BG_GetCash/Content/ProgressNode/BaseImage/Icon");
  describle_Text = Get<Engine::Text>(root, "BG_GetCash/Content/DescribleNode/BaseText");
  targetMoney_Text = Get<Engine::Text>(root, "BG_GetCash/Content/ProgressNode/BaseImage/targetMoney");
  curMoney_Text = Get<Engine::Text>(root, "BG_GetCash/Content/ProgressNode/CurMoney");
  GetCashFinger = Get<Engine::GameObject>(root, "BG_GetCash/GetCash/Btn_GetCash/Finger");
  GetCashText = Get<Engine::Text>(root, "BG_GetCash/GetCash/Btn_GetCash/Text");
  CloseText = Get<Engine::Text>(root, "BG_GetCash/Btn_Close/Text");
  RecordText = Get<Engine::Text>(root, "BG_GetCash/Btn_Record/Text");
  GetCashButton = FormBind::Click(root, "BG_GetCash/GetCash/Btn_GetCash", [this] { OnGetCashClick(); }, this);
  CloseButton = FormBind::Click(root, "BG_GetCash/Btn_Close", [this] { OnCloseClick(); }, this);
  // The record screen has no other way in.
  FormBind::Click(root, "BG_GetCash/Btn_Record", [this] { OnGetCashRecordClick(AssetType::HongBao); }, this);
}

void GetCashForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  // The pointer form of any_cast yields null on a type mismatch instead of throwing, so the
  // accepted arguments can be tried in turn. A bare Country, or anything else including an empty
  // argument, opens the screen with mNeedCheckSign off.
  if (const auto* data = std::any_cast<GetCashFormData>(&userData)) {
    Data = *data;
  } else if (const auto* country = std::any_cast<Country>(&userData)) {
    Data = GetCashFormData{*country, false};
  } else {
    Data = GetCashFormData{RegionInfoManager::Instance().GetCountry(), false};
  }
  // Has to follow the choice of Data, because the tiers and the currency mark are both looked up
  // by Data.mCountry.
  RefreshUI();
}

void GetCashForm::OnClose(bool isShutdown, const std::any& userData) {
  for (const auto& item : getCashFormItems) {
    // The finger timer's callback holds a plain pointer to the item, so it is cancelled before
    // clear() frees that item.
    item->Timer.Cancel();
    if (item->Transform) Engine::Destroy(item->Transform->gameObject());
  }
  getCashFormItems.clear();
  // Points into the list just cleared. Left as it was, the next RefreshUI would take it for the
  // current selection and use a freed item.
  curGetCashFormItem = nullptr;
  // No further form is opened during shutdown. Otherwise the wheel needs both conditions, and when
  // either fails ReviewForm::ShowOnce is called instead.
  if (!isShutdown) {
    TurntableManager& wheel = TurntableManager::Instance();
    if (!wheel.CheckTodayIsUseUp() && Data.mNeedCheckSign) {
      wheel.ShowReview = true;
      GameForms::Open(UIFormId::TurntableForm, TurntableFormData{TurntableType::Normal, false},
                      UiFormOpenType::Immediately);
    } else {
      ReviewForm::ShowOnce();
    }
  }
  MyVQXUGuiForm::OnClose(isShutdown, userData);
}

void GetCashForm::OnUIChange(const void* sender, const Framework::GameEventArgs& e) {
  MyVQXUGuiForm::OnUIChange(sender, e);
  // Refresh and close must be addressed to this form, while RefreshAsset is matched by type alone.
  // The latter redraws just the two balance texts and leaves the tiers and the progress bar as
  // they are.
  if (FormBind::IsFor(e, UIChangeEventType::RefreshUI, UIFormId::GetCashForm)) {
    RefreshUI();
  } else if (FormBind::IsFor(e, UIChangeEventType::CloseUI, UIFormId::GetCashForm)) {
    Close(true);
  } else if (FormBind::Is(e, UIChangeEventType::RefreshAsset)) {
    RefreshAsset();
  }
}

double GetCashForm::BalanceMoney() const {
  // The rate is the number of red packets per unit of money: at a rate of 1000, a balance of 5000
  // is worth 5.
  return AssetManager::Instance().LocalHongBaoNum() / Cash().ExchangeRata("红包", true);
}

void GetCashForm::RefreshAsset() {
  SetText(MoneyText, Framework::TextFormat::Format("{0:N0}", AssetManager::Instance().LocalHongBaoNum()));
  SetText(MoneyTipText, Framework::TextFormat::Format("≈{0}{1:N2}", GetCashManager::CurrencyMark(Data.mCountry),
                                                      BalanceMoney()));
}

void GetCashForm::RefreshDescription() {
  // With nothing selected the null test comes out first and the ordinary description is shown.
  const bool withdrawn =
      curGetCashFormItem != nullptr && curGetCashFormItem->CashModel.CashStatus == GetCashStatus::HaveGetCash;
  SetText(describle_Text, GetString(withdrawn ? "GetCashForm.Withdrawn" : "GetCashForm.GetCashDescrible"));
}

void GetCashForm::RefreshTextUI() {
  SetText(TitleText, GetString("GetCashForm.GetCash"));
  RefreshDescription();
  SetText(GetCashText, GetString("GetCashForm.GetCash"));
  SetText(CloseText, GetString("GetCashForm.Back"));
  SetText(RecordText, GetString("GetCashForm.Record"));
}

// Can run repeatedly while the screen is open. Items are matched to tiers by Index and updated in
// place, so a refresh keeps the selection and creates items just for tiers that have none yet.
void GetCashForm::RefreshUI() {
  RefreshAsset();
  RefreshTextUI();
  const std::vector<GetCashModel>& tiers = Cash().CashItemsOf(Data.mCountry);
  // Hides only the row of tiers for other countries. Their items are still built and one is still
  // selected, since the bar, the amounts and the withdraw button work from the selected item.
  if (listContent) listContent->gameObject()->SetActive(Data.mCountry == Country::Indonesia);
  GetCashFormItem* selected = curGetCashFormItem;
  for (const GetCashModel& tier : tiers) {
    GetCashFormItem* item = nullptr;
    for (const auto& existing : getCashFormItems)
      if (existing->CashModel.Index == tier.Index) item = existing.get();
    if (item == nullptr) item = CreatCashItem();
    // Creation fails when the template or the list container is missing, which would hold for the
    // remaining tiers too, so the loop stops.
    if (item == nullptr) break;
    item->OnGetCashItemClick = [this](GetCashFormItem* clicked) { OnCashItemClick(clicked); };
    item->RefreshUI(tier);
    // Without an earlier selection, the first tier not yet withdrawn is taken. If the first of
    // three tiers is withdrawn, the second is chosen, and setting selected keeps the third from
    // replacing it.
    if (selected == nullptr && tier.CashStatus != GetCashStatus::HaveGetCash) {
      SetCurGetCashFormItem(item);
      selected = item;
    }
  }
  // Comes after the loop because centring depends on the final number of items.
  LayOutItems();
  if (getCashFormItems.empty()) {
    // No tier could be built for this country: nothing to show progress for.
    if (progress_Image) progress_Image->SetFillAmount(0);
    SetText(targetMoney_Text, "");
    SetText(curMoney_Text, "");
    return;
  }
  // Reached when every tier has been withdrawn: the first item is selected so that the rest of the
  // screen has a tier to show.
  if (selected == nullptr) {
    QZDebug::Log("getCashFormItems " + std::to_string(getCashFormItems.size()), "FFCC00");
    selected = getCashFormItems.front().get();
  }
  // Run even if the selection is unchanged, because the item's tier data and the balance may be
  // new and the bar and texts are derived from them.
  OnCashItemClick(selected);
  SetText(targetMoney_Text, Framework::TextFormat::Format("{0}", selected->CashModel.Money));
}

void GetCashForm::LayOutItems() {
  // Side by side, centred in the list.
  const float count = static_cast<float>(getCashFormItems.size());
  // Offsets are counted from the middle of the row: three items land at -300, 0 and 300, two at
  // -150 and 150. A transform that is not a RectTransform keeps its place but still counts.
  for (size_t i = 0; i < getCashFormItems.size(); ++i) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(getCashFormItems[i]->Transform.get());
    if (rect) rect->SetAnchoredPosition({(static_cast<float>(i) - (count - 1) / 2) * ItemSpacing, 0});
  }
}

// Returns null if the template or the list is missing. Otherwise getCashFormItems owns the item
// and the caller gets a plain pointer, which survives growth of the vector because only the
// unique_ptr moves. It ends with the clear() in OnClose.
GetCashFormItem* GetCashForm::CreatCashItem() {
  Engine::GameObject* original = referenceCollector ? referenceCollector->Get<Engine::GameObject>("GetCashFormItem")
                                                    : nullptr;
  if (original == nullptr || !listContent) return nullptr;
  Engine::GameObject* copy = Engine::Instantiate(*original, listContent.get());
  copy->SetActive(true);
  copy->transform()->SetLocalScale(Engine::Vector3::one());
  copy->transform()->SetLocalRotation(Engine::Quaternion::identity());
  getCashFormItems.push_back(std::make_unique<GetCashFormItem>(copy->transform()));
  return getCashFormItems.back().get();
}

void GetCashForm::SetCurGetCashFormItem(GetCashFormItem* item) {
  curGetCashFormItem = item;
  // Visits all items, so choosing one also unmarks the previous one. A null item unmarks them all.
  for (const auto& each : getCashFormItems) each->SetSelect(each.get() == item);
}

// The item must not be null, as its tier is read straight away.
void GetCashForm::OnCashItemClick(GetCashFormItem* item) {
  // Set first, because RefreshDescription below reads the current item to choose its text.
  SetCurGetCashFormItem(item);
  const GetCashModel& tier = item->CashModel;
  double value = BalanceMoney();
  // For this task the progress comes from the task's own cost converted at the coin rate, and the
  // red-packet balance plays no part.
  if (RegionInfoManager::Instance().GetCountry() == Country::Indonesia && tier.WithdrawData.getId == "FirstWithdraw")
    value = tier.WithdrawData.getCostAssets / Cash().ExchangeRata("coin", true);
  // A tier without a positive amount gives an empty bar instead of a division by zero.
  if (progress_Image) progress_Image->SetFillAmount(tier.Money > 0 ? static_cast<float>(value / tier.Money) : 0.0f);
  SetText(targetMoney_Text, Framework::TextFormat::Format("{0}", tier.Money));
  // The left side is capped at the tier: 25 against a tier of 20 reads "20/20", and 12500 against
  // 20000 reads "12k/20k".
  SetText(curMoney_Text, KText(value >= tier.Money ? tier.Money : value) + "/" + KText(tier.Money));
  RefreshDescription();
}

void GetCashForm::OnGetCashClick() {
  PlayBtnSound(ButtonSoundId);
  // A second press is ignored while an attempt is under way. Each path out of the attempt has to
  // clear the flag, or the button stays dead.
  if (IsClickBtn) return;
  IsClickBtn = true;
  if (GameDataManager::Instance().TempCompleteGameGuide)
    QZTalkingDataManager::Instance().OnEvent("New_WithdrawClick", true);
  if (curGetCashFormItem == nullptr) {
    IsClickBtn = false;
    return;
  }
  const GetCashModel& tier = curGetCashFormItem->CashModel;
  const PlayerManager& player = PlayerManager::Instance();
  // The choice itself is made in DecideGetCash from the values passed here; this method only
  // carries out the result.
  const GetCashDecision decision = DecideGetCash({&tier, RegionInfoManager::Instance().GetCountry(), BalanceMoney(),
                                                  player.UserData().mLoginId, player.HadGlobalAccount()});
  switch (decision) {
    case GetCashDecision::WatchAdvert:
      // Returns with IsClickBtn still set, so the button stays blocked during the advert and
      // OnAdvertAnswer takes over. The lambda holds a Ref and tests it, since the form may be gone
      // by the time the answer comes.
      AdManager::Instance().ShowAd(QZMaxAdCallData::CreateByShow(AdsType::AT_RewardVideo, "", 0, 0),
                                   [self = Engine::Ref<GetCashForm>(this)](bool ok, const QZAdResultsData*) {
                                     if (self) self->OnAdvertAnswer(ok);
                                   });
      return;
    case GetCashDecision::AskPayee:
      GameForms::Open(UIFormId::GetCashUserInfoForm, TextOf(tier.WithdrawData.getId), UiFormOpenType::Immediately);
      break;
    case GetCashDecision::NotExtreme:
      break;
    default:
      CashNotice::Show(NoticeKeyOf(decision));
      break;
  }
  IsClickBtn = false;
}

// Checks the selection again because it may have been cleared since the press, for instance by
// OnClose. The early exits release the button, while the payout path leaves that to
// OnWithdrawAnswer.
void GetCashForm::OnAdvertAnswer(bool ok) {
  if (!ok || curGetCashFormItem == nullptr) {
    IsClickBtn = false;
    return;
  }
  // The id is read from the tier selected now, which can differ from the one selected when the
  // advert started.
  const std::string taskId = TextOf(curGetCashFormItem->CashModel.WithdrawData.getId);
  if (taskId != "FirstWithdraw") {
    CashNotice::Show("Common.GetCashFail");
    IsClickBtn = false;
    return;
  }
  Cash().Withdraw(
      false, taskId,
      [self = Engine::Ref<GetCashForm>(this)](bool paid) {
        if (self) {
          // With the form alive, OnWithdrawAnswer handles both outcomes. Without it, a failure
          // must still reset the global account, so that step is repeated here, and a success
          // needs nothing more.
          self->OnWithdrawAnswer(paid);
        } else if (!paid) {
          PlayerManager::Instance().SetGlobalAccount("", "", "");
        }
      },
      true);
}

void GetCashForm::OnWithdrawAnswer(bool ok) {
  // Cleared before the result is looked at, so the button works again after success and failure
  // alike.
  IsClickBtn = false;
  if (!ok) {
    PlayerManager::Instance().SetGlobalAccount("", "", "");
    return;
  }
  ReviewForm::ShowOnce();
}

void GetCashForm::OnGetCashRecordClick(AssetType /*assetType*/) {
  PlayBtnSound(ButtonSoundId);
  GameForms::Open(UIFormId::GetCashRecordForm, {}, UiFormOpenType::Immediately);
}

}  // namespace QZ::Main
